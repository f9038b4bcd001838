// The stud cross-section of a wall, by which the wall corners size their studs: the pattern of the
// wall's stud division, else the settings' default for the wall's kind.
#include "model/computation/object/GesamtBerechnung.h"

#include "core/ProgramExceptions.h"
#include "geometry/Dienste.h"
#include "model/computation/PfostenTeilung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Wand.h"
#include "model/positions/HolzMuster.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"

void CGesamtBerechnung::GetStandardStielQuerschnitt(CRefPointer<Dimension>& querschnitt, const CWand& wand)
{
    querschnitt = nullptr;
    if (CHolzmakroEinstellungen* pEinstellungen = GetEinstellungen<CHolzmakroEinstellungen>())
        pEinstellungen->GetQuerschnitt(wand.IsInnenWand()
                                           ? CHolzmakroEinstellungen::EQuerschnitt::PfostenInnen
                                           : CHolzmakroEinstellungen::EQuerschnitt::PfostenAussen,
                                       querschnitt);
}

void CGesamtBerechnung::GetStielQuerschnitt(CRefPointer<Dimension>& querschnitt, double& dBreite,
                                            double& dStaerke, CWand& wand)
{
    querschnitt = nullptr;
    // With the walls' flag the division's own pattern is passed over.
    if ((m_dwFlags & kWaende) == 0)
        if (const CPfostenTeilung* pTeilung = wand.GetPfostenTeilung())
            if (const CHolzMuster* pMuster = pTeilung->GetMuster())
                querschnitt = pMuster->GetDimension();
    if (!querschnitt || IsZero(querschnitt->Breite.GetWert()))
    {
        GetStandardStielQuerschnitt(querschnitt, wand);
        // The settings' stud width of the timber-frame set for the wall's kind.
        const CHolzmakroEinstellungen* pEinstellungen = GetEinstellungen<CHolzmakroEinstellungen>();
        if (querschnitt && pEinstellungen && IsZero(querschnitt->Breite.GetWert()))
            querschnitt->Breite.SetBreite(querschnitt->Breite.m_Bezug,
                                          wand.IsInnenWand() ? pEinstellungen->GetPfostenInnen6(true)
                                                             : pEinstellungen->GetPfostenAussen6(true),
                                          querschnitt->Breite.m_Zusatz);
    }
    if (!querschnitt || !querschnitt->Querschnitt)
        ThrowNullPointer();
    // The sizes follow the cross-section's record; a record without thickness takes the wall's
    // load-bearing layer.
    Dimension& q = *querschnitt;
    const Datensatz_Querschnitt& form = *q.Querschnitt;
    if (!IsZero(form.m_Breite.m_Value))
        q.Breite.SetBreite(q.Breite.m_Bezug, form.m_Breite.m_Value, q.Breite.m_Zusatz);
    q.Staerke.SetStaerke(q.Staerke.m_Bezug,
                         IsZero(form.m_Staerke.m_Value) ? wand.GetTragschichtDicke() : form.m_Staerke.m_Value,
                         q.Staerke.m_Zusatz);
    dBreite = q.Breite.GetWert();
    dStaerke = q.Staerke.GetWert();
}
