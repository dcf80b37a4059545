#pragma once

#include "engine/core/log.h"
#include "engine/core/stable_list.h"
#include "engine/core/text_format.h"
#include "engine/net/url.h"
#include "kit/tables/so_cloud_loader.h"
#include "kit/tables/tiny_reader.h"
#include "kit/web/a_web_request_handle.h"

#include <type_traits>

namespace GameKit {

/// The typed remote-table asset: fetches the table through the web loader, reads it with TinyReader and sorts the
/// rows into valid ones (an id and the derived asset's own test) and invalid ones. A failed fetch keeps the rows
/// of the last good one. Rows never move, and rows replaced by a later fetch stay alive with the asset, so a
/// reference to a row stays good for as long as the asset lives.
template <class T>
    requires std::is_base_of_v<IItemCloud, T> && Engine::Record<T> && std::is_default_constructible_v<T>
class SOCloudLoaderAssetT : public SOCloudLoader {
public:
    /// The valid rows, in table order.
    const Engine::StableList<T>& Items() const { return _validatedItems; }
    const Engine::StableList<T>& InvalidItems() const { return _invalidItems; }

    std::vector<const IItemCloud*> CollectableValidatedItems() const override { return Pointers(_validatedItems); }
    std::vector<const IItemCloud*> CollectableInvalidatedItems() const override { return Pointers(_invalidItems); }
    std::type_index GetCollectableType() const override { return typeid(T); }

    Engine::Task<bool> FetchItemByURL(bool isDebug, std::string customUrl) override {
        return Fetch(this, isDebug, std::move(customUrl));
    }

protected:
    /// The derived asset's test of a row that has an id.
    virtual bool IsItemValidator(const T& item) const = 0;

    Engine::StableList<T> _validatedItems;
    Engine::StableList<T> _invalidItems;

private:
    /// Rows of earlier fetches, which others may still hold.
    std::vector<Engine::StableList<T>> _retired;

    static bool IsValidatorCollectableID(const T& item) { return !item.itemID().empty(); }

    static std::vector<const IItemCloud*> Pointers(const Engine::StableList<T>& items) {
        std::vector<const IItemCloud*> out;
        out.reserve(items.size());
        for (const T& item : items) out.push_back(&item);
        return out;
    }

    static bool Has(JobSave flags, JobSave flag) { return (int(flags) & int(flag)) != 0; }

    // Bound to the asset: it never resumes into an asset that is gone.
    static Engine::Task<bool> Fetch(SOCloudLoaderAssetT* self, bool isDebug, std::string customUrl) {
        std::string location = isDebug ? self->debugUrl : self->cloudURL;
        if (location.empty()) location = self->cloudURL;
        if (!customUrl.empty() && !isDebug) location = customUrl;
        // A location from remote configuration may carry a key in its query: logs show it without.
        Engine::Log::Info("[CollectionConfigAsset] Downloading...\n" + Engine::RedactUrl(location));

        auto text = co_await CoreKit::Webloader2::ToWebRequestHandle(location)
                        .SetLocalCache(Has(self->_jobSave, JobSave::Local), Has(self->_jobSave, JobSave::Embed))
                        .SetTimeout(self->requestTimeout > 0 ? self->requestTimeout : 30)
                        .LoadAsText();
        if (!text || text->empty()) {
            Engine::Log::Error(self->Id() + " Error Download");
            co_return false;
        }

        auto rows = TinyReader::Load<T>(*text, '\t');
        self->_retired.push_back(std::move(self->_validatedItems));
        self->_retired.push_back(std::move(self->_invalidItems));
        self->_validatedItems = {};
        self->_invalidItems = {};
        if (rows) {
            for (T& row : *rows) {
                if (IsValidatorCollectableID(row) && self->IsItemValidator(row)) {
                    self->_validatedItems.push_back(std::move(row));
                } else {
                    Engine::Log::Warning("Validator from " + self->Id() + " : item : " + row.itemID() +
                                         " false to validate");
                    self->_invalidItems.push_back(std::move(row));
                }
            }
        }
        Engine::Log::Info(fmt::format("[CollectionConfigAsset] {0} Done: {1} count: {2} \n{3}", self->Id(),
                                      Engine::FormatBool(true), self->_validatedItems.size(),
                                      Engine::RedactUrl(location)));
        co_return true;
    }
};

}  // namespace GameKit
