/*
 * Binds the shared spawner templates to both pool kits; the same short names resolve to a
 * different SinglePool and MonoPoolElement in each namespace.
 */
#pragma once

#include "kit/pools/single_pool.h"
#include "kit/samples/pools/gpool.h"
#include "kit/samples/pools/item_spawn_sample.h"

namespace Orvak::Kit::GamePool::Sample {

class ItemSpawnElm final : public GameKit::PoolSample::ItemSpawnElmT<MonoPoolElement> {};
// This SinglePool has no Dispose, so the sample's Dispose falls to Clear.
class ItemSpawnSample final : public GameKit::PoolSample::ItemSpawnSampleT<SinglePool<ItemSpawnElm>, ItemSpawnElm> {};

}  // namespace Orvak::Kit::GamePool::Sample

namespace GameKit::GPool::Sample {

class ItemSpawnElm final : public PoolSample::ItemSpawnElmT<MonoPoolElement> {};
// Here the pool's own Dispose is chosen, which logs before clearing.
class ItemSpawnSample final : public PoolSample::ItemSpawnSampleT<SinglePool<ItemSpawnElm>, ItemSpawnElm> {};

}  // namespace GameKit::GPool::Sample
