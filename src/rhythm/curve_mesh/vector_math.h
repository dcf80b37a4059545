#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace Braxel::CurveMesh {

/// The vector conventions of the curve mesh: up is +y and the curve lies in y = 0.
struct VectorMath {
    static constexpr glm::vec3 kUp{0, 1, 0};
    static constexpr float kRadToDeg = 57.29578f;

    /// v / |v| when |v| > 0.00001, else the zero vector.
    static glm::vec3 SafeNormalize(const glm::vec3& v) {
        const float length = glm::length(v);
        return length > 0.00001f ? v / length : glm::vec3(0);
    }
    /// Degrees, 0 for a zero vector.
    static float Angle(const glm::vec3& a, const glm::vec3& b) {
        const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
        if (denominator < 1e-15f) return 0;
        return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.f, 1.f)) * kRadToDeg;
    }
    /// Angle, negative when b turns clockwise from a seen from above.
    static float SignedAngle(const glm::vec3& a, const glm::vec3& b) {
        const float angle = Angle(a, b);
        return glm::dot(kUp, glm::cross(a, b)) < 0 ? -angle : angle;
    }
    /// Turns direction a towards b by the fraction t of the angle between them; lengths are interpolated linearly.
    /// Parallel directions interpolate linearly; opposite ones turn about up (or x when they lie along up).
    static glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
        const float la = glm::length(a), lb = glm::length(b);
        if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
        const glm::vec3 da = a / la, db = b / lb;
        const float length = la + (lb - la) * t;
        const float cosine = std::clamp(glm::dot(da, db), -1.f, 1.f);
        const float theta = std::acos(cosine);
        if (theta < 1e-4f) return SafeNormalize(da + (db - da) * t) * length;
        glm::vec3 axis;
        if (std::fabs(std::sin(theta)) < 1e-4f) {
            axis = SafeNormalize(glm::cross(da, kUp));
            if (axis == glm::vec3(0)) axis = SafeNormalize(glm::cross(da, glm::vec3(1, 0, 0)));
            // Rotate da about the axis perpendicular to it: da cos + (axis x da) sin.
            const float angle = theta * t;
            const glm::vec3 perpendicular = glm::cross(axis, da);
            return (da * std::cos(angle) + perpendicular * std::sin(angle)) * length;
        }
        const float s = std::sin(theta);
        const glm::vec3 d = da * (std::sin((1 - t) * theta) / s) + db * (std::sin(t * theta) / s);
        return d * length;
    }
    static float InverseLerp(float a, float b, float v) {
        if (a == b) return 0;
        return std::clamp((v - a) / (b - a), 0.f, 1.f);
    }
    template <class V>
    static V Lerp(const V& a, const V& b, float t) {
        return a + (b - a) * t;
    }

    /// The frame whose z is the direction f: x = up x f, y = z x x. A zero f (or one along up) keeps x = (1, 0, 0).
    struct Frame {
        glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    };
    static Frame LookFrame(const glm::vec3& f) {
        Frame frame;
        const glm::vec3 z = SafeNormalize(f);
        if (z == glm::vec3(0)) return frame;
        glm::vec3 x = SafeNormalize(glm::cross(kUp, z));
        if (x == glm::vec3(0)) x = {1, 0, 0};
        frame.z = z;
        frame.x = x;
        frame.y = glm::cross(z, x);
        return frame;
    }
};

}  // namespace Braxel::CurveMesh
