#include "tests/messaging/EPostaTestOrtami.h"
