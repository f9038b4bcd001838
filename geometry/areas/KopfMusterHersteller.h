// What the geometry kernel makes of a head pattern: head patterns are the building model's
// (model/carriers/KopfMuster.h), so a face hands the angle it found at an edge to the maker the
// model installs as its library is loaded (model/roofmembers/KopfMuster.cpp). The plain maker, with
// the kernel alone, makes none.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"

class CKopfMuster;

class CKopfMusterHersteller : public CInstallierbar<CKopfMusterHersteller>
{
public:
    virtual ~CKopfMusterHersteller() = default;

    // A new head pattern of one free-angle cut of the elevation (radians); null from the plain maker.
    virtual CRefPointer<CKopfMuster> FreierWinkel(double /*dWinkel*/) const { return {}; }
};
