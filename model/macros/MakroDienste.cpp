#include "model/macros/MakroDienste.h"
