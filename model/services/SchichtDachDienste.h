// What the carrier body tells the layered roof bodies: the building's carrier body closed a rebuild
// with changed identities, so that every layered roof body regroups its levels and computes again.
// The roof layers install their service as the model's library is loaded
// (model/rooflayers/SchichtDachKette.cpp); the plain one hears nothing.
#pragma once

#include "core/ScopedInstall.h"

class CSchichtDachDienste : public CInstallierbar<CSchichtDachDienste>
{
public:
    virtual ~CSchichtDachDienste() = default;

    virtual void TraegerKennungenGeaendert() const {}
};
