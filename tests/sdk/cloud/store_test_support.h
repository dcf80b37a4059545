#pragma once

#include "engine/net/http.h"
#include "sdk/cloud/document_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace SdkTest {

/// Pumps the store answers and the HTTP client until the task ends (ten seconds at most), then answers its value or
/// rethrows.
template <class T>
T Await(Engine::Task<T> task) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
        Sdk::PumpDocumentStores();
        Engine::Http::Pump();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!task.IsCompleted()) throw std::runtime_error("the store never answered");
    return task.Result();
}

}  // namespace SdkTest
