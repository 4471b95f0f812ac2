// Temporary forwarder while the holder moves up a layer.
#pragma once
#include "report/AppObjects.h"
