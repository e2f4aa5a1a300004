#include "ai/DealScore.h"
