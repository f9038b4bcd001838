// A house the program made, opened from the model tests' data as File > Open opens it without its
// windows: the load, then the document's start-up on the last sound project root.
#pragma once

#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "platform/tests/TestData.h"

#include <string>

// The document's part of the open: the last sound project root becomes the environment's, the
// computation is switched on, the conversions, the repair and the start-up after loading run. False
// without a root.
inline bool StarteGeladenesProjekt(CAufzeichnendeUmgebung& umgebung)
{
    GetDataBase()->CheckBuckets();
    CTypIter<CBauvorhaben> wurzeln;
    while (CBauvorhaben* pWurzel = wurzeln.GetNext())
        if (pWurzel->IsValid())
            umgebung.m_pProjekt = pWurzel;
    CBauvorhaben* pProjekt = umgebung.m_pProjekt;
    if (!pProjekt)
        return false;
    pProjekt->PruefeKonsistenz();
    CGesamtBerechnung& berechnung = *GetGesamtBerechnung();
    berechnung.Einschalten();
    pProjekt->KonvertiereAlteTeilwaende();
    pProjekt->GeschosseNachLaden();
    berechnung.SetVollBerechnungAngefordert(FALSE);
    berechnung.NachLaden();
    AktualisiereHausGruende();
    return true;
}

// The project file of the model tests' data.
inline std::string ProjektDatei(const char* pszName)
{
    return (TestDataFolder("model") / "projects" / pszName).string();
}
