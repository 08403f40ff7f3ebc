/*
 * Compares vectors axis by axis with non-fatal checks, so one wrong component does not hide the
 * others.
 */
#pragma once
// Helpers of the world tests.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace engine::worldtest {

inline void ExpectNear(const glm::vec3& got, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

}  // namespace engine::worldtest
