#pragma once

#include "engine/core/stable_list.h"
#include "game/config/firebase_config.h"
#include "game/gm/gm_switch.h"
#include "kit/startup/service_init_base.h"
#include "kit/tables/tiny_reader.h"
#include "kit/web/a_web_request_handle.h"

#include <string>

namespace Cadenzo {

/// Start-up service that fills a collection from its remote table: rows without an id are dropped, an empty or
/// failed download keeps the built-in rows, and the service always succeeds.
template <class Row>
class CollectionTableService : public GameKit::ServiceInitBase {
public:
    float Progress() const override { return 1; }

    /// Scene data.
    std::string debugUrl;
    bool useDebug = false;

protected:
    virtual std::string Url(const FirebaseConfigData& config) const = 0;
    virtual bool GMData::* DebugSwitch() const = 0;
    virtual void Store(Engine::StableList<Row> rows) = 0;

    Engine::Task<bool> InitAsync() override {
        std::string url;
        if (FirebaseConfig* config = FirebaseConfig::Instance()) url = Url(config->Data());
        url = ChooseTableUrl(url, debugUrl, useDebug, DebugSwitch());
        const auto text =
            co_await CoreKit::Webloader2::ToWebRequestHandle(url).SetLocalCache(true, true).SetTimeout(15).LoadAsText();
        if (!text || text->empty()) co_return true;
        Engine::StableList<Row> rows;
        if (auto read = GameKit::TinyReader::Load<Row>(*text, '\t'))
            for (Row& row : *read)
                if (!row.itemID.empty()) rows.push_back(std::move(row));
        Store(std::move(rows));
        co_return true;
    }
};

}  // namespace Cadenzo
