#pragma once

namespace GameKit {

/// A table record that finishes itself once all its cells are read (derived values, split lists).
class IRecordCallback {
public:
    virtual ~IRecordCallback() = default;
    virtual void OnRecordDeserialize() = 0;
};

}  // namespace GameKit
