/*
 * Builds, copies, stores and reads a carrier plane together with what hangs on it: bays, load
 * areas, boarding areas, a computed outline and the link to its identification. One flag word
 * packs state, sub-kind and kind, and the kind decides on drawing data, default pen and layer, and
 * boarding. Changes of identification go through the identification itself, while the link alone
 * is set by VerknuepfeKennung; whoever sets the link to an identification must advance the
 * assignment count. Bays, load areas and boarding get their holders at first need. Reading
 * branches by version and ends in common checks of the kind and the chain of reference planes.
 */
#include "model/carriers/TraegerFlaeche.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/curves/Kurve.h"
#include "graphics/OGLDaten.h"
#include "model/carriers/DachSchalungsflaechen.h"
#include "model/carriers/LastFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerGefach.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerKennung.h"
#include "values/ValueArchive.h"
#include "values/identity/ZuordnungsStand.h"
#include "values/target/DialogUmgebung.h"

#include <memory>
#include <set>

TAM_IMPLEMENT_KOERPER(CTraegerFlaeche, CTFlaeche<CTraegerKante>, VERSIONABLE_SCHEMA | 10)

namespace
{
// Written ahead of the class's own fields. Serialize compares with 10 literally before it reads
// m_GespeicherterWert, so a higher version must take that test along.
constexpr WORD kTraegerFlaecheVersion = 10;
// The active sheet's content changed: a plane was made (2) or goes (1).
} // namespace

CTraegerFlaeche::CTraegerFlaeche(CGeoSet* pSet) : CTFlaeche<CTraegerKante>(pSet)
{
    Anfangen();
}

CTraegerFlaeche::CTraegerFlaeche(const CPunkt& bezugspunkt, int nArt, int nUnterArt,
                                 CRefObjectArray<CObjPunkt>& punkte, CTraegerFlaeche* pBezugsFlaeche)
    : CTFlaeche<CTraegerKante>(nullptr)
{
    // The outline comes first, because the reference point is then projected onto the plane that
    // these points span.
    if (punkte.GetSize() > 0)
        SetPunkteBereinigt(punkte, TRUE);
    m_pBezugsFlaeche = pBezugsFlaeche;
    m_bezugspunkt = bezugspunkt;
    ProjiziereSenkrecht(m_bezugspunkt);
    // SetArt takes the sub-kind first, the reverse of this constructor's own order.
    SetArt(nUnterArt, nArt);
    Anfangen();
}

// Both constructors end here, so copies and planes made for reading are signalled too. The
// destructor sends the counterpart.
void CTraegerFlaeche::Anfangen()
{
    SetStatus(Neu);
    CDialogUmgebung::Get().SignalAktivesBlatt(CDialogUmgebung::kBlattNeu);
}

CTraegerFlaeche::~CTraegerFlaeche()
{
    // Leaves the identification while the plane is still whole, so that the identification can
    // work with it during the removal.
    SetKennung(nullptr);
    m_pKennung = nullptr;
    CDialogUmgebung::Get().SignalAktivesBlatt(CDialogUmgebung::kBlattWeg);
    m_pBerechnet = nullptr;
    // Each bay leaves the array before it goes, with whatever depends on it; always the first one.
    while (m_pGefache && m_pGefache->GetSize() > 0)
    {
        // The counted pointer keeps the bay alive after it has left the array, until the service
        // has deleted what depends on it. The size is asked anew on each pass, so the loop also
        // ends correctly if the service removes further bays.
        const CRefPointer<CGefach> pGefach(m_pGefache->GetAt(0));
        m_pGefache->RemoveAt(0);
        if (pGefach)
            CTraegerFlaechenDienste::Get().LoescheGefach(*pGefach);
    }
    m_pGefache = nullptr;
    m_pLastFlaechen = nullptr;
    m_pRispenbaender = nullptr;
    m_pDachSchalung = nullptr;
}

// The new plane takes over kind and sub-kind only. Its state is that of a new plane and it has no
// identification; without a set given it joins this plane's set.
CFlaeche* CTraegerFlaeche::CreateFlaeche(CGeoSet* pSet)
{
    auto* pNeu = new CTraegerFlaeche(pSet ? pSet : GetGeoSet());
    pNeu->SetArt(GetUnterArt(), GetArt());
    return pNeu;
}

COGLDaten* CTraegerFlaeche::GetOGLDaten()
{
    switch (GetArt())
    {
    case kArtDach:
    case kArtFolgeflaeche:
    case kArtDachArt3:
    case kArtWand:
    case kArtAufschiebling:
    case kArtSchichtAussen:
    case kArtSchichtInnen:
    case kArtSchichtKopf:
        // Data already present is returned as it is. The turn of an inner layer face stands inside
        // this test, so that a further query does not turn the face back.
        if (!GetOGLDatenOhneAnlegen())
        {
            // An inner layer face is seen from the room: it turns over before it is drawn.
            if (GetArt() == kArtSchichtInnen)
                Umdrehen();
            COGLDaten daten(GetStift());
            daten.m_Ursprung = GetRichtungsvektor();
            SetOGLDaten(&daten);
        }
        return GetOGLDatenOhneAnlegen();
    default:
        return CTFlaeche<CTraegerKante>::GetOGLDaten();
    }
}

WORD CTraegerFlaeche::GetDefaultStift() const
{
    switch (GetArt())
    {
    case kArtWand:
    case kArtSchichtAussen:
    case kArtSchichtInnen:
    case kArtSchichtKopf:
        return 13;
    case kArtBalkenlage:
        return 43;
    default:
        return 5;
    }
}

WORD CTraegerFlaeche::GetDefaultLayer() const
{
    switch (GetArt())
    {
    case kArtWand:
    case kArtSchichtAussen:
    case kArtSchichtInnen:
    case kArtSchichtKopf:
        return 33;
    case kArtBalkenlage:
        return 34;
    default:
        return 10;
    }
}

// The reference point and the computed outline are not part of the base class's outline and must
// follow the same mapping. They move only if the base transformation succeeded, so that they do
// not part from the outline.
int CTraegerFlaeche::Transformiere(CAffineAbbildung* pAbbildung, TransformStruct* pPunkte)
{
    const int nErgebnis = CTFlaeche<CTraegerKante>::Transformiere(pAbbildung, pPunkte);
    if (nErgebnis && pAbbildung)
    {
        pAbbildung->Abbilden(m_bezugspunkt);
        if (m_pBerechnet)
            m_pBerechnet->Transformiere(pAbbildung, nullptr);
    }
    return nErgebnis;
}

int CTraegerFlaeche::SetStatus(int nZustand)
{
    const int nVorher = GetZustand();
    // The state fills bits 0 to 2; kind, sub-kind and the higher bits stay as they are. The state
    // before the change is returned.
    m_dwFlags = (m_dwFlags & ~DWORD{0x7}) | (static_cast<DWORD>(nZustand) & 0x7);
    return nVorher;
}

void CTraegerFlaeche::WechsleSparrenMass()
{
    m_nSparrenMass = m_nSparrenMass == 0 ? 1 : 0;
    // Set on every call, also on the one that switches the value back to 0.
    m_nSparrenMassVonHand = 1;
}

void CTraegerFlaeche::SetArt(int nUnterArt, int nArt)
{
    // The sub-kind fills bits 3 to 5, the kind bits 6 to 11. Kind 8 with sub-kind 2 gives 512 + 16
    // = 528. Larger values lose their upper bits: kind 64 would be stored as 0.
    m_dwFlags = (m_dwFlags & ~DWORD{0xFF8}) | ((static_cast<DWORD>(nUnterArt) & 0x7) << 3) |
                ((static_cast<DWORD>(nArt) & 0x3F) << 6);
}

BOOL CTraegerFlaeche::IsWandartig() const
{
    const int nArt = GetArt();
    return nArt == kArtWand || nArt == kArtGaupenFront || nArt == kArtGaupenWand2 || nArt == kArtGaupenWand4;
}

BOOL CTraegerFlaeche::IsSchichtflaeche() const
{
    const int nArt = GetArt();
    return nArt == kArtSchichtAussen || nArt == kArtSchichtInnen || nArt == kArtSchichtKopf;
}

BOOL CTraegerFlaeche::IsVerwaisteWand() const
{
    // True for a wall without identification and also for one whose identification has no source
    // left.
    return GetArt() == kArtWand && GetKennungsObjekt() == nullptr;
}

CTraegerKennung* CTraegerFlaeche::GetKennung() const
{
    return m_pKennung;
}

// Sets only the plane's side of the link; the identification's list of faces is not touched.
// Without the advanced count the indexes from sources to identifications would go on answering
// from the old assignment.
void CTraegerFlaeche::VerknuepfeKennung(CTraegerKennung* pKennung)
{
    m_pKennung = pKennung;
    CZuordnungsStand::Weiter();
}

void CTraegerFlaeche::SetKennung(CTraegerKennung* pKennung, BOOL bNeuerLauf)
{
    CTraegerKennung* pBisher = m_pKennung;
    // Also guarantees the last branch a previous identification: if the new one is null and
    // differs, the old one cannot be null.
    if (pKennung == pBisher)
        return;
    if (pKennung)
    {
        // AddFlaeche takes the address of a pointer, so it gets a local one; what it may write
        // there is not used. Releasing the previous identification is not done here either.
        CTraegerFlaeche* pFlaeche = this;
        pKennung->AddFlaeche(&pFlaeche, bNeuerLauf);
    }
    else
        pBisher->RemoveFlaeche(this);
}

void CTraegerFlaeche::TeileKennung(const CTraegerFlaeche& quelle)
{
    // The plane first leaves its own identification properly. It then points to the source's
    // without being entered through AddFlaeche.
    SetKennung(nullptr);
    VerknuepfeKennung(quelle.GetKennung());
}

CKennungsObject* CTraegerFlaeche::GetKennungsObjekt() const
{
    const CTraegerKennung* pKennung = m_pKennung;
    return pKennung ? pKennung->GetFirst() : nullptr;
}

int CTraegerFlaeche::GetGefachAnzahl() const
{
    return m_pGefache ? m_pGefache->GetSize() : 0;
}

int CTraegerFlaeche::GetGefache(CRefObjectArray<CGefach>*& pGefache) const
{
    // Hands out the live array, not a copy; it is null, with count 0, as long as no bay was added.
    pGefache = m_pGefache;
    return GetGefachAnzahl();
}

void CTraegerFlaeche::AddGefach(CGefach* pGefach)
{
    if (!m_pGefache)
        m_pGefache = new CRefObjectArray<CGefach>(0);
    m_pGefache->Add(pGefach);
}

CGefach* CTraegerFlaeche::GetGefach(int i) const
{
    return m_pGefache && i >= 0 && i < m_pGefache->GetSize() ? m_pGefache->GetAt(i) : nullptr;
}

int CTraegerFlaeche::EntferneGefach(CGefach* pGefach)
{
    if (!m_pGefache || !pGefach)
        return 0;
    const int i = m_pGefache->Find(pGefach);
    if (i < 0)
        return 0;
    // Only takes the bay out of the array. What depends on the bay is not deleted, in contrast to
    // the destructor.
    m_pGefache->RemoveAt(i);
    return 1;
}

CDachSchalungsflaechen* CTraegerFlaeche::GetDachSchalungsflaechen()
{
    if (!IsDachflaeche())
        return nullptr;
    // The holder is made at the first query and kept, for roof faces only; the two getters below
    // pass the null on for other planes.
    if (!m_pDachSchalung)
        m_pDachSchalung = new CDachSchalungsflaechen(this);
    return m_pDachSchalung;
}

CRefObjectArray<CFlaeche>* CTraegerFlaeche::GetSchalungsFlaechen()
{
    CDachSchalungsflaechen* pSchalung = GetDachSchalungsflaechen();
    return pSchalung ? pSchalung->GetSchalungsFlaechen() : nullptr;
}

CRefObjectArray<CMultiPlane>* CTraegerFlaeche::GetSchalungsKoerper()
{
    CDachSchalungsflaechen* pSchalung = GetDachSchalungsflaechen();
    return pSchalung ? pSchalung->GetSchalungsKoerper() : nullptr;
}

CRefObjectArray<CFlaeche>* CTraegerFlaeche::GetUmrissFlaechen()
{
    if (GetArt() != kArtZangen)
    {
        CDachSchalungsflaechen* pSchalung = GetDachSchalungsflaechen();
        return pSchalung ? pSchalung->GetUmrissFlaechen(FALSE) : nullptr;
    }
    // This kind gets its holder without the roof-face test and asks for its outlines with the
    // other flag.
    if (!m_pDachSchalung)
        m_pDachSchalung = new CDachSchalungsflaechen(this);
    return m_pDachSchalung->GetUmrissFlaechen(TRUE);
}

void CTraegerFlaeche::LeereDachSchalung()
{
    // The holder itself stays, so that pointers to it remain valid; only its content goes.
    if (m_pDachSchalung)
        m_pDachSchalung->AllesVerwerfen();
}

void CTraegerFlaeche::AddLastFlaeche(CLastFlaeche* pLast)
{
    if (!m_pLastFlaechen)
        m_pLastFlaechen = new CRefObjectArray<CLastFlaeche>;
    m_pLastFlaechen->Add(pLast);
    // The load area must learn its carrier as well, so pLast must not be null.
    pLast->SetTraeger(this);
}

void CTraegerFlaeche::AktualisiereLastflaechen()
{
    if (!m_pLastFlaechen)
        return;
    for (int i = 0; i < m_pLastFlaechen->GetSize(); ++i)
        if (CLastFlaeche* pLast = m_pLastFlaechen->GetAt(i + m_pLastFlaechen->m_nBase))
            CTraegerFlaechenDienste::Get().AktualisiereLastflaeche(*pLast, *this);
}

int CTraegerFlaeche::NachAenderung(int nArt)
{
    // Only change 1 has an effect; the answer is 1 in every case.
    if (nArt == 1)
        AddToDataBase(FALSE);
    return 1;
}

int CTraegerFlaeche::Kopieren(const CTraegerFlaeche& andere)
{
    // If the outline cannot be copied, none of the fields below is changed.
    const int nErgebnis = Kopiere(andere);
    if (!nErgebnis)
        return nErgebnis;
    m_pBezugsFlaeche = andere.m_pBezugsFlaeche;
    // The whole word is taken, so the copy has the source's state too, not that of a new plane.
    // Identification, bays and load areas are not assigned here.
    m_dwFlags = andere.m_dwFlags;
    m_bezugspunkt = andere.m_bezugspunkt;
    m_nNummer = andere.m_nNummer;
    m_pBerechnet = nullptr;
    if (andere.m_pBerechnet)
    {
        // A computed outline of its own, since Transformiere moves it with its plane; a shared one
        // would be moved for both.
        m_pBerechnet = new CTFlaeche<CObjKante>;
        m_pBerechnet->Kopiere(*andere.m_pBerechnet);
    }
    SetModified(TRUE);
    return nErgebnis;
}

void CTraegerFlaeche::UebernimmKantenMerkmale(const CTraegerFlaeche& quelle)
{
    // The copy skips missing curves of the source, so the curves pair up in order past those.
    int nZiel = 1;
    for (int i = 1; i <= quelle.GetAnzahlKurven(); ++i)
    {
        const CKurve* pQuelle = quelle.GetKurve(i);
        if (pQuelle == nullptr)
            continue;
        // Counts on even if the edge counts differ, so that later curves still pair up. If the
        // source holds a curve, a null and another curve, its third belongs to the copy's second.
        const CKurve* pZiel = GetKurve(nZiel++);
        if (pZiel == nullptr || pZiel->GetAnzahlKanten() != pQuelle->GetAnzahlKanten())
            continue;
        for (int k = 1; k <= pQuelle->GetAnzahlKanten(); ++k)
        {
            const auto* pVon = dynamic_cast<const CTraegerKante*>(pQuelle->GetKante(k));
            auto* pAuf = dynamic_cast<CTraegerKante*>(pZiel->GetKante(k));
            if (pVon && pAuf)
                pAuf->UebernimmMerkmale(*pVon);
        }
    }
}

// ---- Stored form ----

void CTraegerFlaeche::Serialize(CArchive& ar)
{
    CFlaeche::Serialize(ar);
    if (ar.IsStoring())
    {
        // The order of the fields is the stored form and must match the reading branch below and
        // LiesKennzeichen.
        ar << kTraegerFlaecheVersion << m_GespeicherterWert;
        m_bezugspunkt.Serialize(ar);
        // The casts make the archive store the objects behind the pointers; an object met several
        // times is written once and referred to afterwards, and null is stored as null.
        ar << static_cast<const CObject*>(static_cast<CRefObjectArray<CLastFlaeche>*>(m_pLastFlaechen))
           << static_cast<const CObject*>(static_cast<CDachSchalungsflaechen*>(m_pDachSchalung)) << m_dwWort1
           << m_dwWort2 << static_cast<const CObject*>(static_cast<CRefObjectArray<CGefach>*>(m_pGefache))
           << static_cast<const CObject*>(static_cast<CTFlaeche<CObjKante>*>(m_pBerechnet)) << m_dwFlags
           << static_cast<const CObject*>(static_cast<CTraegerFlaeche*>(m_pBezugsFlaeche))
           << static_cast<LONG>(m_nNummer)
           << static_cast<const CObject*>(static_cast<CTraegerKennung*>(m_pKennung));
        if (m_pGefache)
            m_pGefache->m_nBase = 0;
        return;
    }
    const WORD wVersion = SerializeVersion(ar, kTraegerFlaecheVersion, 1);
    if (wVersion >= 9)
    {
        // Version 9 differs from 10 only in lacking this value, which then stays as constructed.
        if (wVersion == 10)
            ar >> m_GespeicherterWert;
        m_bezugspunkt.Serialize(ar);
        m_pLastFlaechen = ReadObjectOf<CRefObjectArray<CLastFlaeche>>(ar);
        m_pDachSchalung = ReadObjectOf<CDachSchalungsflaechen>(ar);
        ar >> m_dwWort1 >> m_dwWort2;
        m_pGefache = ReadObjectOf<CRefObjectArray<CGefach>>(ar);
        m_pBerechnet = ReadObjectOf<CTFlaeche<CObjKante>>(ar);
        LiesKennzeichen(ar);
    }
    else
        SerializeAlt(ar, wVersion);
    if (m_pGefache)
        m_pGefache->m_nBase = 0;
    // A kind this program does not know, or a chain of reference planes that runs round, would
    // mislead every reader of the plane.
    if (GetArt() > kArtHoechste)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // If A reads its reference plane B and B refers back to A, B's own check still passes, as A's
    // pointer is not set yet. A's check then goes to B and back to A, finds A already in the set
    // and throws.
    std::set<const CTraegerFlaeche*> besucht{this};
    for (const CTraegerFlaeche* p = m_pBezugsFlaeche; p; p = p->m_pBezugsFlaeche)
        if (!besucht.insert(p).second)
            AfxThrowArchiveException(CArchiveException::badIndex);
}

// The common end of both reading branches; the order is the stored one.
void CTraegerFlaeche::LiesKennzeichen(CArchive& ar)
{
    ar >> m_dwFlags;
    m_pBezugsFlaeche = ReadObjectOf<CTraegerFlaeche>(ar);
    LONG lNummer = 0;
    ar >> lNummer;
    m_nNummer = static_cast<int>(lNummer);
    // Set directly and not through SetKennung, so the count of assignments must be advanced here.
    m_pKennung = ReadObjectOf<CTraegerKennung>(ar);
    CZuordnungsStand::Weiter();
}

// Reads versions 1 to 8. The tests follow the order of the stored bytes, not that of the versions:
// the computed outline came with version 2, the bays with 3, the two words with 4, boarding with 5
// and load areas with 6.
void CTraegerFlaeche::SerializeAlt(CArchive& ar, WORD wVersion)
{
    m_bezugspunkt.Serialize(ar);
    // A second point stands here in these versions; it must be read, though unused, so that the
    // next field is found at its place.
    CPunkt verworfen;
    verworfen.Serialize(ar);
    if (wVersion >= 6)
    {
        m_pLastFlaechen = ReadObjectOf<CRefObjectArray<CLastFlaeche>>(ar);
        if (m_pLastFlaechen)
            for (int i = 0; i < m_pLastFlaechen->GetSize(); ++i)
                if (CLastFlaeche* pLast = m_pLastFlaechen->GetAt(i + m_pLastFlaechen->m_nBase))
                    pLast->SetTraeger(this);
    }
    if (wVersion >= 5)
        m_pDachSchalung = ReadObjectOf<CDachSchalungsflaechen>(ar);
    if (wVersion >= 4)
        ar >> m_dwWort1 >> m_dwWort2;
    if (wVersion >= 3)
    {
        // The bays came in an array of any objects; only the bays are kept.
        if (std::unique_ptr<CObArray> pFeld{static_cast<CObArray*>(ar.ReadObject(RUNTIME_CLASS(CObArray)))})
        {
            for (int i = 0; i < pFeld->GetSize(); ++i)
            {
                CObject* pObjekt = pFeld->GetAt(i);
                if (auto* pGefach = dynamic_cast<CGefach*>(pObjekt))
                    AddGefach(pGefach);
                else if (pObjekt)
                    DiscardRefusedObject(pObjekt);
            }
            // The archive numbers the objects it has read and may refer back to this array, so it
            // has to outlive the reading.
            DeleteOnceArchivesClose(std::move(pFeld));
        }
    }
    if (wVersion >= 2)
        m_pBerechnet = ReadObjectOf<CTFlaeche<CObjKante>>(ar);
    LiesKennzeichen(ar);
    // Boarding areas of older files are built again on demand.
    if (wVersion < 8)
        m_pDachSchalung = nullptr;
}
