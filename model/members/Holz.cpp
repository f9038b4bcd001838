/*
 * Implements the timber member, which reads much of its state through its position: the axes, the
 * patterns and the roof, joist layer and wall tests. Without a position these answer null, FALSE
 * or 0, and the axes fall back to those stored by SetRichtungen. GetQuerschnittsMuster and
 * BerechneNeu first look for a CStrebenBock found by this member and let it take precedence over
 * the position. Loading the library also installs the object through which positions make their
 * members.
 */
#include "model/members/Holz.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzErzeugung.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/trusses/StrebenBock.h"
#include "model/walls/GefachUmriss.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/DialogUmgebung.h"

IMPLEMENT_SERIAL(CHolz, CDataBaseObject, VERSIONABLE_SCHEMA | CHolz::kVersion)

namespace
{
// Round rafter, round log, first round rafter.
constexpr UINT kRundhoelzer[] = {IDS_KIND_ROUND_RAFTER, IDS_KIND_ROUND_LOG, IDS_KIND_FIRST_ROUND_RAFTER};

// The positions lie below the members and make their plain members through this, installed as
// the library is loaded.
class CHolzAusPosition : public CHolzErzeugung
{
public:
    // TRUE makes the constructor add the new member to the store.
    CHolz* ErzeugeHolz(CBasePosition& position) const override { return new CHolz(&position, TRUE); }
};
CHolzAusPosition s_holzAusPosition;

// Must stay below s_holzAusPosition: objects at namespace scope in one source file are constructed
// in the order of their definition, so the factory exists before its address is installed.
const struct CHolzErzeugungAmStart
{
    CHolzErzeugungAmStart() { CHolzErzeugung::Install(&s_holzAusPosition); }
} s_holzErzeugungAmStart;
} // namespace

CHolz::CHolz() : CHolz(0) {}

// The other constructors delegate here, so each member starts with a carrier body and a machining
// list. GetErsteBearbeitung and HatBearbeitungen use that list without a null check.
CHolz::CHolz(int nArt)
    : m_nArt(nArt), m_pTraegerKoerper(new CTraegerMultiPlane),
      m_pBearbeitungen(std::make_unique<CTypedBearbeitungsList>())
{
    CDialogUmgebung::Get().SignalAktivesBlatt(CDialogUmgebung::kBlattNeu);
}

CHolz::CHolz(CBasePosition* pPosition, int nSpeichern) : CHolz(0)
{
    // Set before the member enters the store, so that it is already complete with its position
    // there.
    m_pPosition = pPosition;
    if (nSpeichern)
        AddToDataBase(TRUE);
}

CHolz::~CHolz() = default;

CBasePosition* CHolz::GetPosition() const
{
    return m_pPosition;
}

void CHolz::SetPosition(CBasePosition* pPosition)
{
    m_pPosition = pPosition;
}

CBaseBearbeitung* CHolz::GetErsteBearbeitung() const
{
    return m_pBearbeitungen->IsEmpty() ? nullptr
                                       : static_cast<CBaseBearbeitung*>(*m_pBearbeitungen->GetHead());
}

CTraegerMultiPlane* CHolz::GetTraegerKoerper() const
{
    return m_pTraegerKoerper;
}

BOOL CHolz::HatBearbeitungen() const
{
    return !m_pBearbeitungen->IsEmpty();
}

int CHolz::AddKoerperZuListe(CHolzMultiPlane* pKoerper)
{
    m_koerperListe.Add(pKoerper);
    return m_koerperListe.GetSize();
}

CHolzMultiPlane* CHolz::GetKoerper() const
{
    // A hidden member answers null although m_pKoerper is kept, so callers that test for a body
    // pass over hidden members too.
    return IstVerborgen() ? nullptr : static_cast<CHolzMultiPlane*>(m_pKoerper);
}

CRefPointer<CHolzMultiPlane> CHolz::KoerperZumNeubau() const
{
    // An existing body is emptied and used again, so references to it elsewhere stay on the same
    // object. A hidden member or one without a body gets a new one, which is not attached to the
    // member here.
    CRefPointer<CHolzMultiPlane> pKoerper(GetKoerper());
    if (!pKoerper)
        return new CHolzMultiPlane;
    pKoerper->RemoveAll();
    return pKoerper;
}

int CHolz::Nummer(const std::vector<int>& nummern, int i)
{
    // Numbers are counted from 1. An index outside the list answers 0, the same as a place that
    // was never set.
    return i >= 1 && i <= static_cast<int>(nummern.size()) ? nummern[i - 1] : 0;
}

void CHolz::SetzeNummer(std::vector<int>& nummern, int nNummer, int i)
{
    if (i < 1)
        return;
    // Skipped places are filled with 0: setting 7 at index 4 in a list holding only 5 gives 5, 0,
    // 0, 7.
    if (i > static_cast<int>(nummern.size()))
        nummern.resize(i, 0);
    nummern[i - 1] = nNummer;
}

BOOL CHolz::IsUeberschneidungErlaubt(const CHolz* /*pAnderes*/) const
{
    return FALSE;
}

void CHolz::GetRichtungX(CPunkt& out) const
{
    // The position's frame wins, so directions stored by SetRichtungen show only while the member
    // has no position.
    out = m_pPosition ? m_pPosition->GetRahmen()[0] : m_richtungX;
}

void CHolz::GetRichtungY(CPunkt& out) const
{
    out = m_pPosition ? m_pPosition->GetRahmen()[1] : m_richtungY;
}

void CHolz::GetRichtungZ(CPunkt& out) const
{
    out = m_pPosition ? m_pPosition->GetRahmen()[2] : m_richtungZ;
}

void CHolz::GetRichtungen(CPunkt& x, CPunkt& y, CPunkt& z) const
{
    GetRichtungX(x);
    GetRichtungY(y);
    GetRichtungZ(z);
}

double CHolz::GetGrundrissWinkel() const
{
    CPunkt x;
    GetRichtungX(x);
    return x.GetWinkelXY();
}

double CHolz::GetNeigungsWinkel() const
{
    CPunkt x;
    GetRichtungX(x);
    return x.GetNeigungswinkel();
}

BOOL CHolz::IstQuerschnittVerdreht(const CHolz& anderes) const
{
    CPunkt x, y, z, andereX, andereY, andereZ;
    GetRichtungen(x, y, z);
    anderes.GetRichtungen(andereX, andereY, andereZ);
    // One equal pair is enough for FALSE. After a quarter turn in which y equals the other's z,
    // the sections still count as not twisted; x is not compared.
    return y != andereY && z != andereZ && y != andereZ && z != andereY;
}

void CHolz::SetRichtungen(const CPunkt& x, const CPunkt& y, const CPunkt& z)
{
    m_richtungX = x;
    m_richtungY = y;
    m_richtungZ = z;
}

CTraegerFlaeche* CHolz::GetTraegerFlaeche() const
{
    return m_pTraeger;
}

void CHolz::SetTraegerFlaeche(CTraegerFlaeche* pTraeger)
{
    m_pTraeger = pTraeger;
}

void CHolz::GetNachbarGefache(CRefObjectArray<CGefach>& links, CRefObjectArray<CGefach>& rechts,
                              const CTraegerFlaeche* pTraeger) const
{
    CRefObjectArray<CGefach>* pGefache = nullptr;
    // Without a carrier plane or any bays on it, links and rechts are left as the caller passed
    // them.
    if (pTraeger && pTraeger->GetGefache(pGefache) > 0 && pGefache)
        SammleNachbarGefache(GetKoerper(), links, rechts, *pTraeger, *pGefache);
}

CHolzMuster* CHolz::GetMuster() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition ? pPosition->GetMuster() : nullptr;
}

CHolzMuster* CHolz::GetQuerschnittsMuster() const
{
    // The shared pattern is answered as it is, without a copy, so a change to it reaches whatever
    // else uses it.
    if (const CStrebenBock* pBock = CStrebenBock::FindeMit(this); pBock && pBock->GetGemeinsamesMuster())
        return pBock->GetGemeinsamesMuster();
    CBasePosition* pPosition = GetPosition();
    CHolzMuster* pMuster = pPosition ? pPosition->GetMuster() : nullptr;
    if (!pMuster)
        return nullptr;
    // Although the method is const, a shared pattern makes it change the position and perhaps the
    // store. The next call finds the position's own copy unshared and answers it directly.
    for (CTypIter<CBasePosition> iter; const CBasePosition* pAndere = iter.GetNext();)
        if (pAndere != pPosition && pAndere->GetMuster() == pMuster)
        {
            // Another position shares the pattern: the member's position takes a copy of its own,
            // so that a change of the cross-section changes this member alone.
            const CRefPointer<CHolzMuster> pEigenes(pMuster->ErzeugeKopie());
            // The copy joins the store only if the original is in it.
            if (pMuster->IsInDataBase())
                pEigenes->AddToDataBase(FALSE);
            pPosition->SetMuster(pEigenes);
            return pEigenes;
        }
    return pMuster;
}

void CHolz::BerechneNeu()
{
    if (CStrebenBock* pBock = CStrebenBock::FindeMit(this))
    {
        // The CStrebenBock recomputes itself; the general computation below is not run in that
        // case.
        pBock->Neuberechnen();
        return;
    }
    // The position stands for its division too: the computation follows the position to it.
    CGesamtBerechnungsDienste& berechnung = CGesamtBerechnungsDienste::Get();
    // Marked before Berechnen, so that the run finds the change. A member without a position still
    // starts the run, with nothing marked here.
    if (CBasePosition* pPosition = GetPosition())
        berechnung.MarkiereGeaendert(pPosition, 1);
    berechnung.Berechnen();
}

CHolzMuster* CHolz::GetAnschlussMuster() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition ? pPosition->GetAnschlussMuster() : nullptr;
}

BOOL CHolz::IstRundholz() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return FALSE;
    // Decided by the position's name ID alone; neither the pattern nor the member's own
    // designation is asked.
    for (const UINT nId : kRundhoelzer)
        if (pPosition->GetNameID() == nId)
            return TRUE;
    return FALSE;
}

BOOL CHolz::IstImDach() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition && pPosition->IstDachPosition();
}

BOOL CHolz::IstInBalkenlage() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition && pPosition->IstBalkenlagenPosition();
}

BOOL CHolz::IstInWand() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition && pPosition->IstWandOderSchichtPosition();
}

int CHolz::GetTraegerNummer() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return 0;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    pPosition->GetTraegerFlaechen(pErste, pZweite);
    // The second plane goes before the first. A first plane of kind kArtZangen standing alone is
    // replaced by its reference plane, and if it has none the answer is 0, not the number of the
    // first plane.
    const CTraegerFlaeche* pFlaeche = pZweite ? pZweite : pErste;
    if (!pZweite && pErste && pErste->GetArt() == CTraegerFlaeche::kArtZangen)
        pFlaeche = pErste->GetZangenBezugsFlaeche();
    return pFlaeche ? pFlaeche->GetNummer() : 0;
}
