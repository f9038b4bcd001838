// What the recognisers of the analysis share: faces, planes and points of the current member taken
// into its frame, and the test switch.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"

BOOL CMaschinenUebergabe::IstRandEbene(const CEbene& ebene) const
{
    if (!m_pArbeitsKoerper || !ebene.IsValid())
        return FALSE;
    const double dGrenze = 5.0 * GeoEps();
    for (const CObjPunkt* pPunkt : SetElemente(m_pArbeitsKoerper->GetPunktSet()))
        if (pPunkt->IsKantenEnde() && ebene.Abstand(*pPunkt) > dGrenze)
            return FALSE;
    return TRUE;
}

CPunkt CMaschinenUebergabe::RichtungImHolzSystem(CPunkt richtung) const
{
    richtung.SetPosition(FALSE);
    return InHolzSystem(richtung);
}

int CMaschinenUebergabe::EckenImHolzSystem(std::vector<CPunkt>& ecken, const CHolzFlaeche& flaeche) const
{
    ecken.clear();
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = flaeche.GetKurve(k))
            for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
                if (const CObjKante* pKante = pKurve->GetKante(i, TRUE))
                    if (const CObjPunkt* pAnfang = pKante->GetAnfangsPunkt(pKurve))
                        ecken.push_back(InHolzSystem(*pAnfang));
    return static_cast<int>(ecken.size());
}

void CMaschinenUebergabe::EbeneImHolzSystem(CEbene& out, const CEbene& ebene) const
{
    out = m_pHolzRahmen ? m_pHolzRahmen->GetBild(ebene) : ebene;
}

CObjKante* CMaschinenUebergabe::GemeinsameKante(const CHolzFlaeche& a, const CHolzFlaeche& b)
{
    for (int n = 1; n <= a.GetAnzahlKanten(); ++n)
        if (CObjKante* pKante = a.GetKante(n, TRUE); pKante && pKante->GetNachbarFlaeche(&a, TRUE) == &b)
            return pKante;
    return nullptr;
}

void CMaschinenUebergabe::TiefsterHoechsterPunkt(CPunkt& tief, CPunkt& hoch,
                                                 const std::vector<CPunkt>& punkte)
{
    if (punkte.empty())
        return;
    tief = hoch = punkte.front();
    for (const CPunkt& p : punkte)
    {
        if (p.z < tief.z)
            tief = p;
        if (p.z > hoch.z)
            hoch = p;
    }
    tief.x = 0.0;
    hoch.x = 0.0;
}

BOOL CMaschinenUebergabe::IstTestModus()
{
    return !CUebergabeUmgebung::Get().GetTestSchalter().IsEmpty();
}
