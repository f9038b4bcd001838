// The material database's roof build-ups as the tests know them.
#pragma once

#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/LevelMap.h"

// Four roof build-ups of the material database: battens straight on the rafters, battens on
// 0.08 of boarding, battens 0.05 wide on counter-battens 0.06 wide and 0.04 thick, each with its
// covering above the battens, and coupled purlins in a layer 0.12 thick under the covering.
class DachaufbauTestKatalog : public CDachaufbauKatalog
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    BOOL Lade(const CString& name, CSchichten& ziel) const override
    {
        if (name == "Lattung")
        {
            Schicht(ziel, new CTraglattungschicht, "Latte", 0.03);
            Schicht(ziel, new CEindeckungschicht, "Ziegel", 0.02);
        }
        else if (name == "Schalung")
        {
            Schicht(ziel, new CSchicht, "Schalung", 0.08);
            auto* pLatte = new CTraglattungschicht;
            SetzeGesetzt(pLatte->GetTraglattungDatensatz()->Teilungsabstand, 0.35);
            Schicht(ziel, pLatte, "Latte", 0.03);
            auto* pZiegel = new CEindeckungschicht;
            SetzeGesetzt(pZiegel->GetEindeckungDatensatz()->Breite, 0.25);
            Schicht(ziel, pZiegel, "Ziegel", 0.05);
        }
        else if (name == "Konterlattung")
        {
            auto* pKonter = new CKonterlattungschicht;
            SetzeGesetzt(pKonter->GetKonterlattungDatensatz()->Breite, 0.06);
            Schicht(ziel, pKonter, "Konterlatte", 0.04);
            auto* pLatte = new CTraglattungschicht;
            SetzeGesetzt(pLatte->GetTraglattungDatensatz()->Breite, 0.05);
            Schicht(ziel, pLatte, "Latte", 0.03);
            Schicht(ziel, new CEindeckungschicht, "Ziegel", 0.05);
        }
        else if (name == "Koppelpfette")
        {
            Schicht(ziel, new CKoppelpfetteschicht, "Koppelpfette", 0.12);
            Schicht(ziel, new CEindeckungschicht, "Ziegel", 0.05);
        }
        else
            return FALSE;
        ziel.m_Name = String(name);
        return TRUE;
    }

private:
    static void Schicht(CSchichten& ziel, CSchicht* pSchicht, const char* pszName, double dStaerke)
    {
        pSchicht->m_pDatensatz->m_Name = String(pszName);
        pSchicht->GetStaerke() = Double(dStaerke);
        ziel.AddSchicht(pSchicht);
    }
};

// The catalogue's build-up of the name on every roof plane, over the plain level template, as the
// build-up input sets it; whether it was set.
inline BOOL SetzeKatalogDachaufbau(const char* name)
{
    const CLevelData vorlage(CAbschnitt(2), 0.0);
    return SetzeDachaufbau(nullptr, name, nullptr, &vorlage);
}
