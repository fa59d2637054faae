// Finds a resource of the program's table by its id, failing the test when it is missing.
#pragma once

#include "ZenkaroResources.h"

#include <gtest/gtest.h>

#include <span>

template <typename Resource>
const Resource& resourceById(std::span<const Resource> resources, UINT id) {
    for (const Resource& resource : resources) {
        if (resource.id == id) {
            return resource;
        }
    }
    ADD_FAILURE() << "no resource with id " << id;
    static const Resource none{};
    return none;
}
