#include "model/removal/Loeschen.h"
