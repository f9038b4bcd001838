// The pieces of a split member: the tree of members that carry the further body pieces, and how a
// split hands its body pieces out.
#include "core/ProgramExceptions.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/KoerperTeilen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/members/IndexZuordnung.h"
#include "model/positions/BasePosition.h"

#include <algorithm>
#include <vector>

// Counts this member and, through recursion, the whole tree below it: with two pieces, one of
// which has a piece of its own, the answer is 4. The recursion ends only if the tree has no cycle.
int CHolz::GetTeilstueckAnzahl() const
{
    int nAnzahl = 1;
    if (m_pTeilstuecke)
        for (int i = 1; i <= m_pTeilstuecke->GetSize(); ++i)
            if (const CHolz* pTeil = m_pTeilstuecke->GetAt(i))
                nAnzahl += pTeil->GetTeilstueckAnzahl();
    return nAnzahl;
}

// Numbers the tree from 1, each member before its pieces: with pieces A and B, and A1 under A, 1
// is this member, 2 is A, 3 is A1 and 4 is B. 0 counts as 1; a negative number or one past the end
// gives null.
CHolz* CHolz::GetTeilstueck(int n)
{
    if (n == 0)
        n = 1;
    if (n == 1)
        return this;
    if (n < 1 || !m_pTeilstuecke)
        return nullptr;
    // Takes off this member's own number, so that n counts from 1 within the first piece.
    --n;
    for (int i = 1; i <= m_pTeilstuecke->GetSize(); ++i)
    {
        CHolz* pTeil = m_pTeilstuecke->GetAt(i);
        if (!pTeil)
            continue;
        if (CHolz* pGefunden = pTeil->GetTeilstueck(n))
            return pGefunden;
        // Skips the whole subtree just searched. For number 4 in the example, n is 3 at A, whose
        // tree has 2 members, so B is asked for 1 and answers itself.
        n -= pTeil->GetTeilstueckAnzahl();
        // Without this stop a remainder of 0 would reach the next piece, which takes 0 for 1 and
        // would answer itself.
        if (n < 1)
            return nullptr;
    }
    return nullptr;
}

// Collects the direct pieces only, not the pieces below them.
void CHolz::SammleTeilstuecke(CRefObjectArray<CHolz>& ziel) const
{
    if (m_pTeilstuecke)
        for (int i = 1; i <= m_pTeilstuecke->GetSize(); ++i)
            if (CHolz* pTeil = m_pTeilstuecke->GetAt(i))
                ziel.AddUnique(pTeil);
}

// Collects the pieces of all levels, level by level, without adding this member at the start.
// Entries that ziel held before are not expanded, even when they are pieces of this member.
void CHolz::SammleAlleTeilstuecke(CRefObjectArray<CHolz>& ziel) const
{
    // Each piece is added once, so the walk over the growing array ends.
    const int nVorher = ziel.GetSize();
    SammleTeilstuecke(ziel);
    // Here i counts from 0, and upper bound minus size plus 1 is the array's lowest index. With
    // base 1 and three entries, i = 0 gives 3 - 3 + 1 + 0 = 1.
    for (int i = nVorher; i < ziel.GetSize(); ++i)
        ziel.GetAt(ziel.GetUpperBound() - ziel.GetSize() + 1 + i)->SammleTeilstuecke(ziel);
}

// Unlike the two methods above, this adds the member itself too, after its pieces: a member with
// pieces A and B gives A, B, then itself. It calls itself before anything is added, so a cycle
// would not end.
void CHolz::SammleMitTeilstuecken(CRefObjectArray<CHolz>& ziel)
{
    if (m_pTeilstuecke)
        for (int i = 1; i <= m_pTeilstuecke->GetSize(); ++i)
            if (CHolz* pTeil = m_pTeilstuecke->GetAt(i))
                pTeil->SammleMitTeilstuecken(ziel);
    ziel.AddUnique(this);
}

// Decides start or end anew for each head face from its normal and the member's x direction. Faces
// of other kinds and heads without a normal keep their kind.
void CHolz::OrdneKopfflaechen(CHolzMultiPlane& koerper) const
{
    CPunkt x;
    GetRichtungX(x);
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = koerper.GetFlaeche(i);
        const int nArt = pFlaeche->GetFlaechenArt();
        const CPunkt* pNormale = pFlaeche->GetNormale();
        if ((nArt == CHolzFlaeche::kAnfangsKopf || nArt == CHolzFlaeche::kEndKopf) && pNormale)
            pFlaeche->SetFlaechenArt(KopfArtZurNormalen(*pNormale, x));
    }
}

// Hands out the bodies of a split: the first along the member's length stays here, each further
// one goes to a piece of its own. Pieces made earlier by the same machining are used again, so
// they remain the same objects; the ones left over are removed. Without a machining no piece is
// reused.
void CHolz::VerteileTeilkoerper(CRefObjectArray<CHolzMultiPlane>& teile, CBaseBearbeitung* pBearbeitung)
{
    CPunkt x;
    GetRichtungX(x);
    std::vector<CRefPointer<CHolzMultiPlane>> koerper;
    std::vector<CPunkt> minima;
    for (int i = 1; i <= teile.GetSize(); ++i)
        if (CHolzMultiPlane* pTeil = teile.GetAt(i))
        {
            CPunkt minimum;
            CPunkt maximum;
            HuellKoerper(*pTeil, minimum, maximum);
            koerper.emplace_back(pTeil);
            minima.push_back(minimum);
        }
    // Along the member's length.
    for (std::size_t i = 0; i + 1 < koerper.size(); ++i)
        for (std::size_t j = i + 1; j < koerper.size(); ++j)
            if ((minima[j] - minima[i]).Skalarprodukt(x) < 0.0)
            {
                // Bodies and minima change places together, so that an index means the same piece
                // in both.
                std::swap(koerper[i], koerper[j]);
                std::swap(minima[i], minima[j]);
            }

    // The pieces this machining made before may carry the body pieces again; the others stay.
    std::vector<CRefPointer<CHolz>> wiederverwendbar;
    if (m_pTeilstuecke)
        for (int i = m_pTeilstuecke->GetSize(); i >= 1; --i)
        {
            CHolz* pTeil = m_pTeilstuecke->GetAt(i);
            if (pTeil && pBearbeitung && pTeil->GetErsteBearbeitung() == pBearbeitung)
            {
                // Taken by reference before RemoveAt(), or the piece could vanish with its list
                // entry. The walk runs backwards because removing shifts the later entries;
                // inserting at the front restores the old order, which the assignment below relies
                // on.
                wiederverwendbar.insert(wiederverwendbar.begin(), CRefPointer<CHolz>(pTeil));
                m_pTeilstuecke->RemoveAt(i);
            }
        }

    if (koerper.empty())
        m_pKoerper = nullptr;
    else
    {
        for (const CRefPointer<CHolzMultiPlane>& pTeil : koerper)
            OrdneKopfflaechen(*pTeil);
        m_pKoerper = koerper.front();
    }
    // The number of bodies beyond the first; -1 when the split left none.
    const int k = static_cast<int>(koerper.size()) - 1;
    std::vector<bool> genommen(wiederverwendbar.size(), false);
    if (k <= 0)
        m_pTeilstuecke = nullptr;
    else
    {
        if (!m_pTeilstuecke)
            m_pTeilstuecke = new CRefObjectArray<CHolz>(1);
        const int a = static_cast<int>(wiederverwendbar.size());
        for (int j = 0; j < k; ++j)
        {
            // Old pieces are matched from both ends: three old ones for four bodies give 0, 1, -1,
            // 2, so the new piece arises in the middle. Four old ones for three bodies give 0, 1,
            // 3, and piece 2 is left over. No old piece is given out twice.
            const int r = IndexZuordnung(a, k, j);
            CRefPointer<CHolz> pTeil;
            if (r >= 0)
            {
                pTeil = wiederverwendbar[r];
                genommen[r] = true;
            }
            else
            {
                // The position makes the new piece when there is one; without a position, or when
                // it makes nothing, a plain member serves.
                CRefPointer<CPositionsHolz> pNeu;
                if (m_pPosition)
                    m_pPosition->ErzeugeHolz(pNeu);
                pTeil = pNeu ? pNeu->AlsHolz() : new CHolz;
            }
            // A reused piece already has the machining as its first one. A new piece gets it here,
            // and a later split finds its own pieces by it.
            if (r < 0 && pBearbeitung)
                pTeil->m_pBearbeitungen->AddBearbeitung(pBearbeitung);
            // Body 0 belongs to this member, hence the shift by one.
            pTeil->SetKoerper(koerper[j + 1]);
            pTeil->SetTeilstueckNeu(TRUE);
            m_pTeilstuecke->Add(pTeil);
        }
    }
    // Pieces no longer needed leave the project with their stale bodies.
    for (std::size_t i = 0; i < wiederverwendbar.size(); ++i)
        if (!genommen[i])
            wiederverwendbar[i]->EntferneAusProjekt();
}

// Removes the pieces below first, then this member. The body is released even when the member is
// not in the database.
void CHolz::EntferneAusProjekt()
{
    if (m_pTeilstuecke)
    {
        // The list is detached before the recursion, so a path that leads back to this member
        // finds no pieces and ends. The local reference keeps them alive meanwhile.
        const CRefPointer<CRefObjectArray<CHolz>> teilstuecke = m_pTeilstuecke;
        m_pTeilstuecke = nullptr;
        for (int i = 1; i <= teilstuecke->GetSize(); ++i)
            if (CHolz* pTeil = teilstuecke->GetAt(i))
                pTeil->EntferneAusProjekt();
    }
    m_pKoerper = nullptr;
    if (IsInDataBase())
        RemoveFromDataBase();
}

// Only lets go of the position and the bodies; the pieces and the database entry are not touched.
void CHolz::GibVerweiseFrei()
{
    m_pPosition = nullptr;
    m_pKoerper = nullptr;
    m_pTraegerKoerper = nullptr;
    m_pKopfKoerper[0] = nullptr;
    m_pKopfKoerper[1] = nullptr;
}

// TRUE only for a cycle through this member. A cycle further down is walked once and gives FALSE.
// The walk uses its own stack, as plain recursion would not end in a cycle.
BOOL CHolz::HatTeilstueckZyklus() const
{
    // A walk over the tree that reaches this member again; each member is entered once.
    std::vector<const CHolz*> offen(1, this);
    std::vector<const CHolz*> besucht;
    while (!offen.empty())
    {
        const CHolz* pHolz = offen.back();
        offen.pop_back();
        if (!pHolz->m_pTeilstuecke)
            continue;
        for (int i = 1; i <= pHolz->m_pTeilstuecke->GetSize(); ++i)
        {
            const CHolz* pTeil = pHolz->m_pTeilstuecke->GetAt(i);
            if (pTeil == this)
                return TRUE;
            if (pTeil && std::find(besucht.begin(), besucht.end(), pTeil) == besucht.end())
            {
                besucht.push_back(pTeil);
                offen.push_back(pTeil);
            }
        }
    }
    return FALSE;
}

// The array starts at 1, so a Find() result of 1 or more is a hit. Without a position the answer
// is FALSE.
BOOL CHolz::IstHolzDerPosition() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return FALSE;
    CRefObjectArray<CHolz> eigene(1);
    pPosition->AddHoelzerZu(eigene);
    return eigene.Find(this) >= 1;
}

// Looks for a member of the position that has this one as a direct piece. Unlike its neighbours it
// throws without a position, so callers must make sure there is one.
BOOL CHolz::IstTeilstueck() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        ThrowNullPointer();
    CRefObjectArray<CHolz> alle(1);
    pPosition->SammleHoelzer(alle);
    for (int i = 1; i <= alle.GetSize(); ++i)
    {
        CRefObjectArray<CHolz> teile(1);
        alle.GetAt(i)->SammleTeilstuecke(teile);
        if (teile.Find(this) >= 1)
            return TRUE;
    }
    return FALSE;
}

// Finds the top of the tree that holds this member, or null when it is nobody's piece or has no
// position.
CHolz* CHolz::GetStammholz() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return nullptr;
    CRefObjectArray<CHolz> alle(1);
    pPosition->SammleHoelzer(alle);
    CHolz* pStamm = nullptr;
    int nMeiste = 0;
    for (int i = 1; i <= alle.GetSize(); ++i)
    {
        CRefObjectArray<CHolz> teile(1);
        alle.GetAt(i)->SammleAlleTeilstuecke(teile);
        // Several members can have this one below them; the topmost gathers the most pieces. With
        // A1 under A under M, A gathers 1 and M gathers 2, so M is the answer for A1.
        if (teile.Find(this) >= 1 && teile.GetSize() > nMeiste)
        {
            pStamm = alle.GetAt(i);
            nMeiste = teile.GetSize();
        }
    }
    return pStamm;
}
