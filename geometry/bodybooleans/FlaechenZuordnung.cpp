/*
 * Manages the heap lists behind the map from result faces to input faces and uses them to carry
 * face kinds over. The map itself stores bare pointers, so entries have to leave through Entfernen
 * or Leeren, which delete the lists; the destructor relies on Leeren.
 */
#include "geometry/bodybooleans/FlaechenZuordnung.h"

#include "geometry/solids/KoerperFlaechen.h"
#include "geometry/solids/MultiPlane.h"

#include <algorithm>

dictFlaechenZuordnung::dictFlaechenZuordnung() : CMap(10)
{
    InitHashTable(17);
}

dictFlaechenZuordnung::~dictFlaechenZuordnung()
{
    Leeren();
}

bool dictFlaechenZuordnung::Eintragen(CFlaeche* pErgebnis, FlaechenListe liste)
{
    FlaechenListe* pVorhanden = nullptr;
    // Tested before SetAt, which would overwrite the stored pointer and leave the earlier list
    // without an owner.
    if (Lookup(pErgebnis, pVorhanden))
        return false;
    SetAt(pErgebnis, new FlaechenListe(std::move(liste)));
    return true;
}

const FlaechenListe* dictFlaechenZuordnung::GetListe(CFlaeche* pErgebnis) const
{
    FlaechenListe* pListe = nullptr;
    return Lookup(pErgebnis, pListe) ? pListe : nullptr;
}

void dictFlaechenZuordnung::Entfernen(CFlaeche* pErgebnis)
{
    FlaechenListe* pListe = nullptr;
    if (!Lookup(pErgebnis, pListe))
        return;
    delete pListe;
    RemoveKey(pErgebnis);
}

CFlaeche* dictFlaechenZuordnung::FindeSchluessel(const CFlaeche* pEingabe) const
{
    // The map is keyed by result face, so the reverse question walks the entries and searches
    // their lists until one matches.
    for (POSITION pos = GetStartPosition(); pos != nullptr;)
    {
        CFlaeche* pErgebnis = nullptr;
        FlaechenListe* pListe = nullptr;
        GetNextAssoc(pos, pErgebnis, pListe);
        if (std::find(pListe->begin(), pListe->end(), pEingabe) != pListe->end())
            return pErgebnis;
    }
    return nullptr;
}

void dictFlaechenZuordnung::Leeren()
{
    for (POSITION pos = GetStartPosition(); pos != nullptr;)
    {
        CFlaeche* pErgebnis = nullptr;
        FlaechenListe* pListe = nullptr;
        GetNextAssoc(pos, pErgebnis, pListe);
        delete pListe;
    }
    // Up to this call the map still holds pointers to the deleted lists, so no lookup may come
    // between.
    RemoveAll();
}

void UebertrageQuellArten(CMultiPlane& ergebnis, const dictFlaechenZuordnung& zuordnung,
                          const CMultiPlane* pQuelle)
{
    for (int i = 1; i <= ergebnis.GetAnzahlFlaechen(); ++i)
    {
        auto* pFlaeche = KindCast<CHolzFlaeche>(ergebnis.GetFlaeche(i));
        const FlaechenListe* pQuellen = pFlaeche != nullptr ? zuordnung.GetListe(pFlaeche) : nullptr;
        if (pQuellen == nullptr)
            continue;
        for (const CFlaeche* pQuellFlaeche : *pQuellen)
        {
            if (pQuelle != nullptr && pQuellFlaeche->GetMultiPlane() != pQuelle)
                continue;
            if (const auto* pHolzFlaeche = KindCast<const CHolzFlaeche>(pQuellFlaeche))
                pFlaeche->SetFlaechenArt(pHolzFlaeche->GetFlaechenArt());
            // The first source that passes the body filter decides, even if it is no member face.
            // With sources from bodies A and B and pQuelle = B, the face from A is passed over and
            // the one from B settles the kind.
            break;
        }
    }
}
