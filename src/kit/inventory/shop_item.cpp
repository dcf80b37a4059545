/*
 * Unlocks a shop item by asking all its providers whether they can, then running their jobs and
 * combining the results.
 */
#include "kit/inventory/shop_item.h"

#include <exception>

namespace GameKit {

Engine::Task<bool> IShopItem::Unlock() {
    const auto& providers = Providers();
    if (!providers) co_return false;
    // Copied, so that the providers live until their jobs end whatever happens to the item.
    const ShopProviders list = *providers;
    for (const auto& provider : list)
        if (!provider || !provider->IsAbleToUnlock()) co_return false;

    std::vector<Engine::Task<bool>> jobs;
    jobs.reserve(list.size());
    for (const auto& provider : list) jobs.push_back(provider->DoUnlockJob());

    bool allUnlocked = true;
    std::exception_ptr firstError;
    for (auto& job : jobs) {
        // Caught per job, so one error does not end the loop before the later jobs are awaited.
        try {
            // The await stands left of && so that a job is still awaited after an earlier one gave
            // false.
            allUnlocked = co_await job && allUnlocked;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
    co_return allUnlocked;
}

}  // namespace GameKit
