/*
 * Turns skeleton JSON into data that figures share, then poses and draws each figure from it.
 * Parse resolves bone and slot names to indices once, and the timelines and matrices rely on those
 * indices afterwards. On each step AnimationState::Update moves the clocks of its tracks, and its
 * Apply rebuilds the pose from the setup pose, lays the tracks over it in order and ends with the
 * world matrices. AttachmentCorners and Collect read those matrices, so local bone values changed
 * elsewhere show only after UpdateWorldTransforms. Playing entries hold plain pointers into the
 * data, which the state keeps alive by sharing its ownership.
 */
#include "engine/graphics/skeleton.h"

#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// Ordered, so that skins and animations can be listed as the file gives them.
using Json = nlohmann::ordered_json;

// A member of another type counts as missing and gives the fallback rather than an error, and so
// does a `j` that is not an object, because find then returns end().
float Number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

/// The member `key`, or an empty object/array that outlives the loop it is used in.
const Json& Field(const Json& j, const char* key, bool array = false) {
    // Callers keep the returned reference while they iterate, so the empties must be static; a
    // local one would be gone before the loop began.
    static const Json emptyObject = Json::object(), emptyArray = Json::array();
    auto it = j.find(key);
    if (it == j.end()) return array ? emptyArray : emptyObject;
    return *it;
}

// An absent curve means linear, while an unknown name throws, so that a misspelt curve fails the
// load instead of playing as linear.
CurveType Curve(const Json& j) {
    const std::string c = j.value("curve", "linear");
    if (c == "stepped") return CurveType::Stepped;
    if (c == "smooth") return CurveType::Smooth;
    if (c != "linear") throw std::runtime_error("unknown curve \"" + c + "\"");
    return CurveType::Linear;
}

// Reads one timeline; `kind` decides which members of a key are read and appears in the error
// text. Missing values are neutral for their kind: 0 for rotate and translate, which are added to
// the setup pose, and 1 for scale, which multiplies it. A kind not named here reads a `name`,
// which stays empty when it is absent or not a string.
std::vector<SkeletonData::Key> Keys(const Json& list, const char* kind) {
    std::vector<SkeletonData::Key> keys;
    for (const Json& k : list) {
        SkeletonData::Key key;
        key.t = Number(k, "t", 0);
        key.curve = Curve(k);
        const std::string_view what = kind;
        if (what == "rotate")
            key.value.x = Number(k, "v", 0);
        else if (what == "translate")
            key.value = {Number(k, "x", 0), Number(k, "y", 0)};
        else if (what == "scale")
            key.value = {Number(k, "x", 1), Number(k, "y", 1)};
        else if (what == "color")
            key.color = Color::Hex(k.value("c", "FFFFFFFF"));
        else if (k.contains("name") && k["name"].is_string())
            key.name = k["name"].get<std::string>();
        // Locate depends on times that never decrease. Equal times pass and make a jump: with keys
        // at 0, 1, 1 and 2, time 1 already reads the second of the pair.
        if (!keys.empty() && key.t < keys.back().t) throw std::runtime_error(std::string(kind) + " keys out of order");
        keys.push_back(std::move(key));
    }
    return keys;
}

/// Index of the key span holding `t` and how far into it (0..1, shaped by the first key's curve).
std::pair<std::size_t, float> Locate(const std::vector<SkeletonData::Key>& keys, float t) {
    // Needs at least one key, so callers test for an empty timeline first. Before the first key
    // its value holds, with no blend.
    if (t <= keys.front().t) return {0, 0};
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (t < keys[i + 1].t) {
            // The divisor cannot be 0: this is the first span whose end lies after `t`, so its
            // start is at or before `t`. Keys at 1 and 3 with t = 1.5 give f = 0.25, which the
            // smooth curve turns into 0.15625.
            float f = (t - keys[i].t) / (keys[i + 1].t - keys[i].t);
            if (keys[i].curve == CurveType::Stepped)
                f = 0;
            else if (keys[i].curve == CurveType::Smooth)
                f = f * f * (3 - 2 * f);
            return {i, f};
        }
    // At or past the last key there is no span to blend, so callers must check i + 1 against the
    // size before they read a second key.
    return {keys.size() - 1, 0};
}

// Blends the numbers as they are, without wrapping angles: rotate keys of 0 and 360 make one full
// turn, not a standstill.
glm::vec2 Sample(const std::vector<SkeletonData::Key>& keys, float t) {
    auto [i, f] = Locate(keys, t);
    if (i + 1 >= keys.size()) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * f;
}

// Scales first, then rotates, then moves. The matrix is given column by column, as glm stores it:
// the scaled x axis, the scaled y axis, the offset. With a rotation of 90 and sx = 2, the point
// (1, 0) lands at (x, y + 2).
glm::mat3 Local(float x, float y, float rotation, float sx, float sy) {
    const float r = glm::radians(rotation), c = std::cos(r), s = std::sin(r);
    return glm::mat3(c * sx, s * sx, 0, -s * sy, c * sy, 0, x, y, 1);
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read skeleton " + path;
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto data = Parse(text.str(), std::filesystem::path(path).parent_path().string(), error);
    // Parse knows nothing of the file, so the path is put in front of its message here.
    if (!data) error = path + ": " + error;
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& json, const std::string& imageDir,
                                                  std::string& error) {
    // Every check below reports by throwing, as the JSON library does for bad syntax or a missing
    // required member. The one handler at the end turns these into `error` and nullptr, so a
    // half-filled object never reaches the caller.
    try {
        const Json root = Json::parse(json);
        auto data = std::make_shared<SkeletonData>();
        // A size that is missing or not a pair is ignored and stays 0 x 0; a pair that holds
        // something other than numbers still fails the load.
        if (auto s = root.find("size"); s != root.end() && s->is_array() && s->size() == 2)
            data->size = {(*s)[0].get<float>(), (*s)[1].get<float>()};
        for (const Json& b : root.at("bones")) {
            BoneData bone;
            bone.name = b.at("name").get<std::string>();
            if (b.contains("parent") && b["parent"].is_string()) {
                // Only the bones read so far are searched, so a parent that comes later, is
                // unknown or is the bone itself is refused. Each parent index is therefore lower
                // than its child's, which lets UpdateWorldTransforms work in a single pass.
                bone.parent = data->FindBone(b["parent"].get<std::string>());
                if (bone.parent < 0) throw std::runtime_error("bone " + bone.name + " comes before its parent");
            }
            bone.x = Number(b, "x", 0);
            bone.y = Number(b, "y", 0);
            bone.rotation = Number(b, "rotation", 0);
            bone.scaleX = Number(b, "scaleX", 1);
            bone.scaleY = Number(b, "scaleY", 1);
            data->bones.push_back(std::move(bone));
        }
        if (data->bones.empty()) throw std::runtime_error("no bones");
        // Slots come after the bones and before the skins and animations because each part looks
        // up indices in the ones already read. The slot order is also the order in which Collect
        // adds the quads.
        for (const Json& s : Field(root, "slots", true)) {
            SlotData slot;
            slot.name = s.at("name").get<std::string>();
            slot.bone = data->FindBone(s.at("bone").get<std::string>());
            if (slot.bone < 0) throw std::runtime_error("slot " + slot.name + " names an unknown bone");
            if (s.contains("attachment") && s["attachment"].is_string()) slot.attachment = s["attachment"];
            slot.color = Color::Hex(s.value("color", "FFFFFFFF"));
            data->slots.push_back(std::move(slot));
        }
        for (const auto& [skinName, slots] : Field(root, "skins").items()) {
            auto [at, added] = data->skins.try_emplace(skinName);
            if (added) data->skinOrder.push_back(skinName);
            auto& skin = at->second;
            for (const auto& [slotName, attachments] : slots.items()) {
                const int slot = data->FindSlot(slotName);
                if (slot < 0)
                    throw std::runtime_error(fmt::format("skin {} names an unknown slot {}", skinName, slotName));
                for (const auto& [name, a] : attachments.items()) {
                    Attachment att;
                    att.image = a.at("image").get<std::string>();
                    att.x = Number(a, "x", 0);
                    att.y = Number(a, "y", 0);
                    att.rotation = Number(a, "rotation", 0);
                    att.width = Number(a, "width", 0);
                    att.height = Number(a, "height", 0);
                    // Without a directory no texture is set and the sizes stay as the file gives
                    // them, 0 when absent.
                    if (!imageDir.empty()) {
                        att.texture =
                            TextureCache::Shared().Get((std::filesystem::path(imageDir) / att.image).string());
                        if (!att.texture) throw std::runtime_error("cannot read image " + att.image);
                        // A width or height that is absent, zero or negative takes the picture's
                        // own, each on its own: a given width of 40 with no height keeps the 40
                        // and takes only the height from the picture.
                        if (att.width <= 0) att.width = static_cast<float>(att.texture->Width());
                        if (att.height <= 0) att.height = static_cast<float>(att.texture->Height());
                    }
                    skin[slot][name] = std::move(att);
                }
            }
        }
        for (const auto& [name, a] : Field(root, "animations").items()) {
            Animation anim;
            anim.name = name;
            // The length comes from the file alone and is not worked out from the keys. Without it
            // the length is 0, and Skeleton::Apply then samples at time 0 however long the
            // animation has played.
            anim.duration = Number(a, "duration", 0);
            for (const auto& [boneName, t] : Field(a, "bones").items()) {
                BoneTimelines tl;
                tl.bone = data->FindBone(boneName);
                if (tl.bone < 0)
                    throw std::runtime_error(fmt::format("animation {} names an unknown bone {}", name, boneName));
                tl.rotate = Keys(Field(t, "rotate", true), "rotate");
                tl.translate = Keys(Field(t, "translate", true), "translate");
                tl.scale = Keys(Field(t, "scale", true), "scale");
                anim.bones.push_back(std::move(tl));
            }
            for (const auto& [slotName, t] : Field(a, "slots").items()) {
                SlotTimelines tl;
                tl.slot = data->FindSlot(slotName);
                if (tl.slot < 0)
                    throw std::runtime_error(fmt::format("animation {} names an unknown slot {}", name, slotName));
                tl.attachment = Keys(Field(t, "attachment", true), "attachment");
                tl.color = Keys(Field(t, "color", true), "color");
                anim.slots.push_back(std::move(tl));
            }
            // `second` is true only for a name not yet in the map, so a name that is replaced is
            // not listed again.
            if (data->animations.insert_or_assign(name, std::move(anim)).second) data->animationOrder.push_back(name);
        }
        return data;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

namespace {
// Joins an order list and a map that may disagree, since both are public members. An order of b,
// a, x, b with a map of a, b, c gives b, a, c: x is not in the map, the second b is dropped, and c
// follows because only the map has it.
template <class Map>
std::vector<std::string> InOrder(const std::vector<std::string>& order, const Map& map) {
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const std::string& name : order)
        if (map.contains(name) && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (const auto& [name, value] : map)
        if (std::find(order.begin(), order.end(), name) == order.end()) names.push_back(name);
    return names;
}
}  // namespace

std::vector<std::string> SkeletonData::SkinNames() const { return InOrder(skinOrder, skins); }
std::vector<std::string> SkeletonData::AnimationNames() const { return InOrder(animationOrder, animations); }

// A linear search, where the first of several equal names wins; -1 when there is none.
int SkeletonData::FindBone(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer stays good while the data lives and the entry is not erased, because adding to a
// std::map does not move its other elements.
const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    SetToSetupPose();
    UpdateWorldTransforms();
}

// Resets the local values, attachments and colours but leaves the skin and the figure's scale
// alone. World matrices become identity here, so UpdateWorldTransforms has to run before they are
// used.
void Skeleton::SetToSetupPose() {
    _bones.resize(_data->bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BoneData& b = _data->bones[i];
        _bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY, glm::mat3(1)};
    }
    _slots.resize(_data->slots.size());
    for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i] = {_data->slots[i].attachment, _data->slots[i].color};
}

// One forward pass is enough because a parent always precedes its children, so its matrix is
// already this pass's. A root at (10, 0) with a child at (5, 0), neither turned nor scaled, puts
// the child at (15, 0). The figure's scale multiplies the roots from the left and reaches the rest
// through them, so scaleX = -1 moves that child to (-15, 0).
void Skeleton::UpdateWorldTransforms() {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& b = _bones[i];
        const glm::mat3 local = Local(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        const int parent = _data->bones[i].parent;
        b.world = parent >= 0 ? _bones[static_cast<std::size_t>(parent)].world * local
                              : glm::mat3(scaleX, 0, 0, 0, scaleY, 0, 0, 0, 1) * local;
    }
}

std::array<glm::vec2, 4> Skeleton::AttachmentCorners(std::size_t slot, const Attachment& attachment) const {
    const glm::mat3& bone = _bones[static_cast<std::size_t>(_data->slots[slot].bone)].world;
    const glm::mat3 local = bone * Local(attachment.x, attachment.y, attachment.rotation, 1, 1);
    const glm::vec2 h(attachment.width / 2, attachment.height / 2);
    // Bottom left, bottom right, top right, top left with y up, matching kAttachmentUvs; changing
    // one order without the other would turn or flip the picture. A 40 x 20 attachment spans -20
    // to 20 and -10 to 10 about its centre.
    const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    std::array<glm::vec2, 4> out;
    for (std::size_t k = 0; k < 4; ++k) out[k] = glm::vec2(local * glm::vec3(corners[k], 1));
    return out;
}

// Tries the chosen skin and then the default one, moving on when the skin, the slot or the name is
// missing. The result points into the shared data; nullptr means neither skin has it.
const Attachment* Skeleton::FindAttachment(int slot, const std::string& name) const {
    // Called for every slot of every frame drawn: the skin names are looked up in place, never copied.
    static const std::string fallback = "default";
    for (const std::string* skinName : {&_skin, &fallback}) {
        auto skin = _data->skins.find(*skinName);
        if (skin == _data->skins.end()) continue;
        auto s = skin->second.find(slot);
        if (s == skin->second.end()) continue;
        if (auto a = s->second.find(name); a != s->second.end()) return &a->second;
    }
    return nullptr;
}

// The indices in `animation` are used unchecked, so it must come from this skeleton's own data.
// Only local values change, and the world matrices are left for the caller to update.
void Skeleton::Apply(const SkeletonData::Animation& animation, float time, bool loop, float alpha) {
    // With a duration of 2, time 2.5 becomes 0.5 when looping and 2 otherwise, so an animation
    // that does not loop holds its end pose.
    if (loop && animation.duration > 0)
        time = std::fmod(time, animation.duration);
    else
        time = std::min(time, animation.duration);
    for (const auto& tl : animation.bones) {
        Bone& b = _bones[static_cast<std::size_t>(tl.bone)];
        const BoneData& setup = _data->bones[static_cast<std::size_t>(tl.bone)];
        // The target is the setup value combined with the key, and the bone moves `alpha` of the
        // way there from where it is now. With a setup rotation of 10, a key of 20 and the bone at
        // 10, the target is 30 and an alpha of 0.5 gives 20. Bones without keys for a property
        // keep what earlier calls gave them, which is how tracks combine.
        if (!tl.rotate.empty()) b.rotation += (setup.rotation + Sample(tl.rotate, time).x - b.rotation) * alpha;
        if (!tl.translate.empty()) {
            const glm::vec2 v = glm::vec2(setup.x, setup.y) + Sample(tl.translate, time);
            b.x += (v.x - b.x) * alpha;
            b.y += (v.y - b.y) * alpha;
        }
        if (!tl.scale.empty()) {
            const glm::vec2 v = glm::vec2(setup.scaleX, setup.scaleY) * Sample(tl.scale, time);
            b.scaleX += (v.x - b.scaleX) * alpha;
            b.scaleY += (v.y - b.scaleY) * alpha;
        }
    }
    for (const auto& tl : animation.slots) {
        Slot& s = _slots[static_cast<std::size_t>(tl.slot)];
        // Attachments switch at once; during a crossfade the newer animation takes over halfway.
        if (!tl.attachment.empty() && alpha >= 0.5f)
            s.attachment = tl.attachment[Locate(tl.attachment, time).first].name;
        // Sampled colours replace the slot's colour rather than combining with the setup one; only
        // `alpha` mixes them with what is there.
        if (!tl.color.empty()) {
            auto [i, f] = Locate(tl.color, time);
            const Color c =
                i + 1 < tl.color.size() ? Color::Lerp(tl.color[i].color, tl.color[i + 1].color, f) : tl.color[i].color;
            s.color = Color::Lerp(s.color, c, alpha);
        }
    }
}

// There is no crossfade when nothing or an empty entry played before, so such a start takes over
// at once. Otherwise a time set for this exact pair, in this direction, wins over defaultMix.
float AnimationState::MixFor(const Entry* from, const SkeletonData::Animation& to) const {
    if (!from || !from->animation || from->animation == &Empty()) return 0;
    auto it = _mixes.find({from->animation->name, to.name});
    return it == _mixes.end() ? defaultMix : it->second;
}

// Empty entries are recognised by the address of this object, not by its name, so an animation in
// a file with the same name is still an ordinary one.
const SkeletonData::Animation& AnimationState::Empty() {
    static const SkeletonData::Animation empty = [] {
        SkeletonData::Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

// May grow the track list, which can move the tracks and leave references taken earlier dangling.
AnimationState::Track* AnimationState::TrackAt(int track) {
    if (track < 0) return nullptr;
    if (static_cast<std::size_t>(track) >= _tracks.size()) _tracks.resize(static_cast<std::size_t>(track) + 1);
    return &_tracks[static_cast<std::size_t>(track)];
}

// Makes `entry` current and keeps the old one as `previous` only while there is a crossfade to
// run. So whenever `previous` is set, `current` is set too and its mixDuration is above 0; Update
// and Apply rely on both. The mix must be looked up before `current` is moved away. A start in the
// middle of a crossfade drops the older of the two entries.
void AnimationState::Begin(Track& track, Entry entry) {
    // An empty entry brings its own fade-out time; every other entry takes the mix set for the pair.
    if (entry.animation != &Empty()) entry.mixDuration = MixFor(track.current.get(), *entry.animation);
    entry.mixTime = 0;
    if (entry.mixDuration > 0 && track.current)
        track.previous = std::move(track.current);
    else
        track.previous.reset();
    track.current = std::make_unique<Entry>(entry);
}

bool AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const auto* animation = _data->FindAnimation(name);
    // Checked before the track is touched, so a failed call leaves what is playing and queued as
    // it was.
    if (!animation || track < 0) return false;
    if (static_cast<std::size_t>(track) >= _tracks.size()) _tracks.resize(static_cast<std::size_t>(track) + 1);
    Track& t = _tracks[static_cast<std::size_t>(track)];
    t.queue.clear();
    Begin(t, Entry{animation, loop});
    return true;
}

bool AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const auto* animation = _data->FindAnimation(name);
    if (!animation || track < 0) return false;
    if (static_cast<std::size_t>(track) >= _tracks.size()) _tracks.resize(static_cast<std::size_t>(track) + 1);
    Track& t = _tracks[static_cast<std::size_t>(track)];
    // With nothing on the track there is no end to wait for, so the entry begins at once.
    if (!t.current)
        Begin(t, Entry{animation, loop, 0, delay});
    else
        t.queue.push_back(Entry{animation, loop, 0, delay});
    return true;
}

bool AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    Track* t = TrackAt(track);
    if (!t) return false;
    t->queue.clear();
    // The empty entry stays current after the fade, so a later AddAnimation queues behind it
    // instead of beginning directly.
    Begin(*t, Entry{&Empty(), false, 0, 0, std::max(mixDuration, 0.0f)});
    return true;
}

bool AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    Track* t = TrackAt(track);
    if (!t) return false;
    const Entry entry{&Empty(), false, 0, delay, std::max(mixDuration, 0.0f)};
    if (!t->current)
        Begin(*t, entry);
    else
        t->queue.push_back(entry);
    return true;
}

// Drops the current, fading and queued entries together, without a fade: the next Apply starts
// from the setup pose and finds nothing here to add.
void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < _tracks.size()) _tracks[static_cast<std::size_t>(track)] = {};
}

void AnimationState::Update(float seconds) {
    seconds *= timeScale;
    for (std::size_t ti = 0; ti < _tracks.size(); ++ti) {
        Track& t = _tracks[ti];
        // The outgoing animation keeps moving while it fades. Once the mix time is reached it is
        // let go, and Apply then uses the current entry at full weight.
        if (t.previous) {
            t.previous->time += seconds;
            t.current->mixTime += seconds;
            if (t.current->mixTime >= t.current->mixDuration) t.previous.reset();
        }
        if (!t.current) continue;
        Entry& e = *t.current;
        const float before = e.time;
        e.time += seconds;
        const float d = e.animation->duration;
        // Counts whole play-throughs before and after the step. With d = 2, going from 1.9 to 2.1
        // moves the count from 0 to 1 and raises Complete. From 3.9 to 4.1 it moves from 1 to 2,
        // which only a looping entry reports, since one that does not loop ended at 2 although its
        // clock runs on. Entries without length, the empty ones among them, never complete.
        if (d > 0) {
            const auto cyclesBefore = static_cast<long>(std::floor(before / d));
            const auto cyclesNow = static_cast<long>(std::floor(e.time / d));
            if (cyclesNow > cyclesBefore && (e.loop || cyclesBefore == 0))
                Complete.Invoke(static_cast<int>(ti), e.animation->name);
        }
        if (!t.queue.empty()) {
            Entry& next = t.queue.front();
            // A queued entry starts when the current play-through ends, plus its delay.
            const float end = d > 0 ? (e.loop ? std::ceil(std::max(before, 1e-6f) / d) * d : d) : 0;
            if (e.time >= end + next.delay) {
                // Copied first because `next` refers into the queue that the erase changes.
                Entry n = next;
                t.queue.erase(t.queue.begin());
                // The time already past the start is carried over so that no part of the step is
                // lost. For an entry that does not loop with d = 2, a delay of 0.5 and a clock now
                // at 2.6, the next one starts at 0.1. This is worked out before Begin, which may
                // free the entry `e` refers to.
                n.time = e.time - end - n.delay;
                Begin(t, n);
                // The crossfade began when the entry did, part of this step ago.
                t.current->mixTime = t.current->time;
                // A start carried further than the whole mix has no crossfade left to show.
                if (t.previous && t.current->mixTime >= t.current->mixDuration) t.previous.reset();
            }
        }
    }
}

// Builds the pose afresh each time, so nothing drifts from one frame to the next and bone changes
// made by hand since the last call are lost. Tracks apply in index order, each blending over what
// the lower ones left.
void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    for (const Track& t : _tracks) {
        if (!t.current) continue;
        float alpha = 1;
        // No division by zero here, since Begin keeps `previous` only for a mixDuration above 0.
        if (t.previous) alpha = std::min(1.0f, t.current->mixTime / t.current->mixDuration);
        if (t.current->animation == &Empty()) {
            // Fading out: the previous entry's share shrinks toward the pose below it.
            if (t.previous) skeleton.Apply(*t.previous->animation, t.previous->time, t.previous->loop, 1 - alpha);
            continue;
        }
        // The outgoing animation goes on in full and the new one blends over it. If they put a
        // bone at 10 and 30 degrees and alpha is 0.25, the result is 15.
        if (t.previous) skeleton.Apply(*t.previous->animation, t.previous->time, t.previous->loop, 1);
        skeleton.Apply(*t.current->animation, t.current->time, t.current->loop, alpha);
    }
    skeleton.UpdateWorldTransforms();
}

const SkeletonData::Animation* AnimationState::Current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    const auto& c = _tracks[static_cast<std::size_t>(track)].current;
    return c && c->animation != &Empty() ? c->animation : nullptr;
}

// The running clock as Update leaves it, not wrapped for loops: a looping animation of 2 seconds
// reads 5 after 5 seconds. It is 0 when Current gives nothing.
float AnimationState::TrackTime(int track) const {
    if (!Current(track)) return 0;
    return _tracks[static_cast<std::size_t>(track)].current->time;
}

// Both objects are replaced, so pointers from GetSkeleton and GetState no longer hold after this
// call. Only the scale is carried over: the skin is "default" again, and mixes, timeScale and
// Complete handlers go with the old state.
void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> data) {
    // A mirrored figure stays mirrored when it is shown with other data.
    const glm::vec2 scale = _skeleton ? glm::vec2(_skeleton->scaleX, _skeleton->scaleY) : glm::vec2(1);
    _skeleton.reset();
    _state.reset();
    if (!data) return;
    _skeleton = std::make_unique<Skeleton>(data);
    _skeleton->scaleX = scale.x;
    _skeleton->scaleY = scale.y;
    // The constructor computed the matrices at scale 1, so they are redone now that the kept scale
    // is set.
    _skeleton->UpdateWorldTransforms();
    _state = std::make_unique<AnimationState>(std::move(data));
}

void SkeletonPlayer::Advance(float seconds) {
    // SetData makes and clears the skeleton and the state together, so testing one covers both.
    if (!_state) return;
    _state->Update(seconds);
    _state->Apply(*_skeleton);
}

void SkeletonRenderer::Update() { Advance(Time::DeltaTime()); }

void SkeletonRenderer::Collect(DrawList& list, const Camera&) {
    if (!_skeleton) return;
    // Corners are in skeleton pixels; dividing by pixelsPerUnit brings them into the object's
    // units before its matrix applies. At 100 pixels per unit a corner at x = 200 lies 2 units
    // from the object's origin.
    const glm::mat4& m = GetTransform().LocalToWorld();
    const float sx = 1.0f / pixelsPerUnit, sy = 1.0f / pixelsPerUnit;
    const auto& slots = _skeleton->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        // An empty name is how a slot or an attachment key hides the slot. A name found in neither
        // skin also draws nothing.
        if (slot.attachment.empty()) continue;
        const Attachment* a = _skeleton->FindAttachment(static_cast<int>(i), slot.attachment);
        if (!a) continue;
        const std::array<glm::vec2, 4> corners = _skeleton->AttachmentCorners(i, *a);
        const glm::u8vec4 c = slot.color.ToBytes();
        Vertex quad[4];
        for (std::size_t k = 0; k < 4; ++k) {
            const glm::vec2 p = corners[k];
            quad[k] = {glm::vec3(m * glm::vec4(p.x * sx, p.y * sy, 0, 1)), Skeleton::kAttachmentUvs[k], c};
        }
        list.AddQuad(quad, Key(), nullptr, a->texture.get());
    }
}

}  // namespace Engine
