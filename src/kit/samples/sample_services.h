#pragma once

#include "kit/startup/service_init_base.h"

namespace GameKit::Sample {

/// Three sample start-up services. Each logs "Init : " and its name, waits and reports; none knows its progress
/// (reading it throws).
class Services1 final : public ServiceInitBase {
public:
    /// What the job reports after its 3 s.
    bool resTest = true;
    float Progress() const override;

protected:
    Engine::Task<bool> InitAsync() override;
};

/// Waits 5 s and reports success.
class Services2 final : public ServiceInitBase {
public:
    float Progress() const override;

protected:
    Engine::Task<bool> InitAsync() override;
};

/// Waits 5 s and reports success.
class Services3 final : public ServiceInitBase {
public:
    float Progress() const override;

protected:
    Engine::Task<bool> InitAsync() override;
};

}  // namespace GameKit::Sample
