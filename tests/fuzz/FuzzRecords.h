#pragma once
// The record classes the fuzz target reads, one root class per record file kind.
#include "game/data/GArchiveBag.h"
#include "game/data/GArchiveConfig.h"
#include "game/data/Game_AD.h"
#include "game/data/Game_Tili.h"
#include "game/data/SArchiveRecordTraits.h"
