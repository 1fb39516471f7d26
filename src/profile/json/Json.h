#pragma once

#include <nlohmann/json.hpp>

#include "profile/json/JsonFwd.h"
