// The close of a project a test opened or built, as the document closes it, after a refused load
// too: the building computation switched off, the roof object closed, the store emptied.
#pragma once

#include "core/store/DataBase.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/roof/Dach.h"
#include "model/tests/GrundrissTestHilfen.h"

inline void SchliesseProjekt(CAufzeichnendeUmgebung& umgebung)
{
    if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
        pBerechnung->Abschalten();
    SchliesseDach();
    GetDataBase()->CloseStore(FALSE);
    umgebung.m_pProjekt = nullptr;
}
