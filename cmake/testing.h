// Precompiled for the tests, after standard.h.
#define GTEST_HAS_PTHREAD 1  // As the library's own flags have it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
