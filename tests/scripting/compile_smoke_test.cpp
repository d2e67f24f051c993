#include <gtest/gtest.h>
#include "scripting/level.hpp"
