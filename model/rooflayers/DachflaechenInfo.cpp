#include "model/rooflayers/DachflaechenInfo.h"

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>&) {}

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>&, std::vector<CTraegerFlaeche*>&) {}

void CDachflaechenInfo::Messe() {}
