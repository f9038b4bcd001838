// The profile step: run by the roof intersection for every profile round its ring, it leaves at
// each profile the eaves node where its lowest plane meets its predecessor's, with the chain of roof
// nodes rising from there, and joins that node to the eaves node the step before left open.
#include "model/roof/EbenenProfil.h"

#include "core/ProgramExceptions.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"

CKennungsObject* CEbenenProfil::GetErsteKennung() const
{
    const CMittlungsEbene* pEbene = m_pAeltestes ? m_pAeltestes->GetEbene() : nullptr;
    return pEbene ? pEbene->GetBesitzer() : nullptr;
}

void CEbenenProfil::Schritt(CDachKnoten*& rOffen)
{
    try
    {
        CAusmittlung* pAusmittlung = GetAusmittlung();
        if (pAusmittlung == nullptr)
            ThrowNullPointer();
        if (GetArt() == Einsatz)
        {
            // An insert takes no step of its own: the next profile that is none steps in its place.
            CEbenenProfil* pNaechstes = GetNaechstes(TRUE);
            if (pNaechstes == this)
                pAusmittlung->Abbruch(CAusmittlung::KeineSchnittkante, GetErsteKennung());
            pNaechstes->Schritt(rOffen);
            return;
        }
        if (m_pStartKnoten == nullptr)
        {
            BildeTraufe(*pAusmittlung);
            EinsatzSchritt();
        }
        VerbindeVorgaenger(rOffen);
    }
    catch (...)
    {
        // The open node belongs to its profile's chain: the step only lets go of it.
        rOffen = nullptr;
        throw;
    }
}

void CEbenenProfil::BildeTraufe(CAusmittlung& ausmittlung)
{
    CEbenenProfil* pVorher = GetVorheriges(TRUE);
    if (pVorher == this)
        ausmittlung.Abbruch(CAusmittlung::KeineSchnittkante, GetErsteKennung());
    const int nEckArt = pVorher->GetEckArt(this, 3);
    if (nEckArt == Gerade || nEckArt == Zurueck)
        ausmittlung.Abbruch(CAusmittlung::WinkelNullOder180, GetErsteKennung());
    CDachKnoten* pKette = nullptr;
    pVorher->ErzeugeEckKnoten(this, pKette, nullptr);
    if (pKette == nullptr)
        ausmittlung.Abbruch(CAusmittlung::KeineSteigendeKette, GetErsteKennung());
    auto* pTraufe = new CDachKnoten(*this, pKette->GetPunkt());
    pTraufe->HaengeAn(pKette);
    SetStartKnoten(pTraufe);
}

void CEbenenProfil::VerbindeVorgaenger(CDachKnoten*& rOffen)
{
    CDachKnoten* pOffen = rOffen;
    rOffen = m_pStartKnoten;
    // Only the predecessor's node is joined, and only once: a profile stepped in an insert's place
    // meets its own node when the walk reaches it.
    const CEbenenProfil* pVorher = GetVorheriges(TRUE);
    if (pOffen == nullptr || m_pStartKnoten == nullptr || pOffen == m_pStartKnoten || pVorher == this ||
        pVorher->GetStartKnoten() != pOffen)
        return;
    pOffen->SchliesseAn(m_pStartKnoten, nullptr, nullptr);
}
