#include "scripting/host.hpp"
