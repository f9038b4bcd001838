// The stored form of an opening: version 11 written, 1 to 10 read as shorter forms of it, each
// version lacking what came later.
#include "model/openings/Auswechslung.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/OeffnungsTeile.h"
#include "values/ValueArchive.h"

namespace
{
constexpr WORD kVersion = 11;
// Up to this version the body was a plain multi-plane.
constexpr WORD kLetzteSchlichteKoerperVersion = 7;
} // namespace

// SerializeFassung gets the version as an argument, so the version word has to be read before any
// of the opening's own fields.
void CAuswechslung::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    SerializeFassung(ar, wVersion);
}

// The order of the blocks is the file format, and one path serves both storing and loading. Newer
// blocks stand in front or between older ones, so a field that is moved makes stored openings
// unreadable. Version 8, for example, skips the first two blocks and m_HolzZuordnung and reads all
// the rest. A skipped block leaves its members as they were before the call.
void CAuswechslung::SerializeFassung(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 11)
        SerializeItems(ar, m_pLeibung, m_pRahmen, m_pScheibe, m_pTuerFlaeche);
    if (wVersion >= 10)
        SerializeItems(ar, m_strBezeichnung);
    if (wVersion >= 2)
        m_Stoerung.Serialize(ar);
    else
        m_Stoerung.SerializeEingebettet(ar);
    m_WechselPositionenUnten.Serialize(ar);
    m_WechselPositionenOben.Serialize(ar);
    m_FuellholzPositionenLinks.Serialize(ar);
    m_FuellholzPositionenRechts.Serialize(ar);
    if (wVersion >= 9)
        SerializeItems(ar, m_HolzZuordnung);
    if (wVersion >= 7)
        m_SchraegePositionen.Serialize(ar);
    if (wVersion >= 6)
        SerializeItems(ar, m_pMakro);
    if (wVersion >= 5)
        SerializeItems(ar, m_AuswechslungsModus);
    if (wVersion >= 4)
        SerializeItems(ar, m_SeitenholzParameter, m_pSeitenPositionen[0], m_pSeitenPositionen[1]);
    if (wVersion >= 3)
        SerializeItems(ar, m_pBesitzer);
    SerializeItems(ar, m_FuellholzWahl, m_SeitenholzWahl);
    SerializeItems(ar, m_WechselAbstandOben, m_WechselAbstandUnten, m_FuellholzAbstandLinks,
                   m_FuellholzAbstandRechts, m_SeitenAbstandLinks, m_SeitenAbstandRechts,
                   m_SeitenholzBreiteLinks, m_SeitenholzBreiteRechts, m_SeitenholzStaerkeLinks,
                   m_SeitenholzStaerkeRechts);
    SerializeKoerper(ar, wVersion);
    SerializeItems(ar, m_pTraegerFlaeche, m_nEigeneFlaeche);
    SerializeItems(ar, m_pWechselUnten, m_pWechselOben, m_pFuellholzLinks, m_pFuellholzRechts);
}

void CAuswechslung::SerializeKoerper(CArchive& ar, WORD wVersion)
{
    // Storing takes this branch whatever the version, so the plain body is only ever read.
    if (ar.IsStoring() || wVersion > kLetzteSchlichteKoerperVersion)
    {
        SerializeItems(ar, m_pKoerper);
        return;
    }
    // The old body has to be read even though it is replaced, because the carrier plane and the
    // timbers follow it in the archive.
    const CRefPointer<CSimplePlaneMultiPlane> pAlt(ReadObjectOf<CSimplePlaneMultiPlane>(ar));
    m_pKoerper = nullptr;
    if (!pAlt)
        return;
    m_pKoerper = new CAuswechslungsMultiPlane(this);
    // Faces count from 1, hence the <= in the test, and an empty place is passed over.
    for (int i = 1; i <= pAlt->GetAnzahlFlaechen(); ++i)
        if (const CFlaeche* pFlaeche = pAlt->GetFlaeche(i))
            m_pKoerper->AddFlaecheKopie(*pFlaeche);
}
