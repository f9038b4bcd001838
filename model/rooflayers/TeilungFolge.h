// The lath and tile layout of a tile course. The course's layout (CTeilungFolge) is the head of a
// chain of parts (CLagenPart), one per tile face of its division; a part holds one row per batten
// line of the division, each row a chain of lath sections (CLattenAbschnitt: where the row's batten
// lies on the face) and a chain of tile runs (CPfannenZeile: full, half and verge tiles along it).
//
// Positions are plan lengths in the division's frame: u along the rows, v across them. The lath
// pass cuts each batten line with the face; the tile pass puts verge tiles first (marking the lath
// pieces they cover), then lays the grid of tile width w from the division's origin u0 over the
// remaining sections: a run starts with a full tile when the gap o to the next grid line is at
// least half a tile, else with a half tile (or on the line itself), ends likewise, and bridges to
// the next section when the gap is below one step (half a tile with half tiles). Sections and
// runs are recycled through each part's spare chains when rows are laid anew.
#pragma once

#include "core/RefPointer.h"
#include "core/RuntimeClassOf.h"
#include "model/rooflayers/LagenResult.h"

#include <memory>
#include <vector>

class CLagenTeilung;
class CPfannenFlaeche;
class CPfannenLage;

// The base of the layout's owned objects: it knows whether an owner took it and whether it is being
// read, so that a damaged file naming one object twice, or an object inside itself, is refused
// instead of giving it two owners or a cycle.
class CLagenObjekt : public CObject
{
public:
    bool m_bHatBesitzer = false;
    bool m_bImLesen = false;

protected:
    // Marks the object as being read while it lives.
    struct CLesen
    {
        explicit CLesen(CLagenObjekt& objekt) : m_objekt(objekt) { m_objekt.m_bImLesen = true; }
        ~CLesen() { m_objekt.m_bImLesen = false; }
        CLesen(const CLesen&) = delete;
        CLesen& operator=(const CLesen&) = delete;
        CLagenObjekt& m_objekt;
    };
};

// The next stored object as a T nobody owns yet, now owned by the caller; null for the null tag.
// Raises badClass for another class or an object that has an owner.
template <class T> T* LeseEigenes(CArchive& ar)
{
    CObject* pObjekt = ar.ReadObject(CRuntimeClassOf<T>::Get());
    if (!pObjekt)
        return nullptr;
    T* pTyped = dynamic_cast<T*>(pObjekt);
    if (!pTyped || pTyped->m_bHatBesitzer || pTyped->m_bImLesen)
        AfxThrowArchiveException(CArchiveException::badClass);
    pTyped->m_bHatBesitzer = true;
    return pTyped;
}

class CLattenAbschnitt : public CLagenObjekt
{
    DECLARE_SERIAL(CLattenAbschnitt)
public:
    enum : int
    {
        UnterRandpfanne = 0x1,  // lies under a verge tile, within the tile pass only
        Abschnittsgrenze = 0x2, // on the line where two spacing sections meet
        Oberkante = 0x4,        // on a ridge-side edge of the face
        Unterkante = 0x8        // on an eaves-side edge of the face
    };

    CLattenAbschnitt() = default;
    ~CLattenAbschnitt() override;
    CLattenAbschnitt(const CLattenAbschnitt&) = delete;
    CLattenAbschnitt& operator=(const CLattenAbschnitt&) = delete;

    // From and to, swapped when they come the other way.
    void SetBereich(double dVon, double dBis);
    double GetLaenge() const { return m_dBis - m_dVon; }
    // Cuts the section at u: the new piece from u on follows it with its flags and position.
    CLattenAbschnitt* Teile(double u);

    // Version 1: flags, from, to, position, the next section.
    void Serialize(CArchive& ar) override;

    CLattenAbschnitt* m_pNaechster = nullptr;
    int m_nFlags = 0;
    double m_dVon = 0.0;
    double m_dBis = 0.0;
    double m_dPosition = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CLattenAbschnitt)

class CPfannenZeile : public CLagenObjekt
{
    DECLARE_SERIAL(CPfannenZeile)
public:
    enum : int
    {
        ErsteLatteGrenze = 0x1, // the row's first lath section lies on a section boundary
        Randpfanne = 0x2,       // a verge tile entry
        HalbeAnfang = 0x4,
        HalbeEnde = 0x8
    };

    CPfannenZeile() = default;
    ~CPfannenZeile() override;
    CPfannenZeile(const CPfannenZeile&) = delete;
    CPfannenZeile& operator=(const CPfannenZeile&) = delete;

    // 0 for a verge entry, else the number of its half tiles.
    int GetHalbeAnzahl() const;
    // The width of one whole tile of the entry along the course (a half tile counts half), in the
    // division's plan measure; a verge entry's whole width.
    double GetEinzelbreite() const;

    // Version 1: count, flags, from, to, upper, lower, the next entry.
    void Serialize(CArchive& ar) override;

    CPfannenZeile* m_pNaechste = nullptr;
    int m_nFlags = 0;
    double m_dVon = 0.0;
    double m_dBis = 0.0;
    double m_dOben = 0.0;
    double m_dUnten = 0.0;
    int m_nAnzahl = 0;
};
DECLARE_RUNTIME_CLASS_OF(CPfannenZeile)

class CLagenPart : public CLagenObjekt
{
    DECLARE_SERIAL(CLagenPart)
public:
    // The chains of one row, owned.
    struct PLZeile
    {
        PLZeile() = default;
        ~PLZeile();
        PLZeile(const PLZeile&) = delete;
        PLZeile& operator=(const PLZeile&) = delete;
        void LoescheLatten();
        void LoeschePfannen();

        CLattenAbschnitt* m_pLatten = nullptr;
        CPfannenZeile* m_pPfannen = nullptr;
    };

    CLagenPart();
    // With a predecessor, its old successors are deleted and this part follows it.
    CLagenPart(CPfannenFlaeche* pFlaeche, CLagenPart* pVorgaenger);
    ~CLagenPart() override;
    CLagenPart(const CLagenPart&) = delete;
    CLagenPart& operator=(const CLagenPart&) = delete;

    CLagenPart* GetNaechster() const { return m_pNaechster; }
    CPfannenFlaeche* GetFlaeche() const { return m_pFlaeche; }
    // Rows counted from 0 inside; a negative count marks rows kept for recycling.
    int GetZeilenAnzahl() const { return m_nZeilen; }

    // 0 for the same face; a new face keeps the rows for recycling, none deletes them.
    int SetzeFlaeche(CPfannenFlaeche* pFlaeche);
    // Recycles every row's tiles (and with n > 0 its laths) and makes n empty rows; 0 keeps them.
    void SetzeZeilen(int n);
    // Deletes the rows; the count becomes 0.
    void LoescheZeilen();
    void LoescheReserve();

    // The three steps of the passes on the course's division (r counted from 0): the row's lath
    // sections (answering their length), the verge tiles, the tile runs of a row.
    double BerechneLattenZeile(const CPfannenLage& lage, const CLagenTeilung& teilung, int r);
    void BerechneRandpfannen(const CPfannenLage& lage, const CLagenTeilung& teilung, CLagenResult& ergebnis);
    void BerechnePfannenZeile(const CPfannenLage& lage, const CLagenTeilung& teilung, int r,
                              CLagenResult& ergebnis);
    // Joins the row's sections again after the tile pass.
    void FuegeLattenZusammen(int r);

    // Rows counted from 1; null outside 1..row count.
    PLZeile* GetZeile(int i) const { return Zeile(i - 1); }
    CLattenAbschnitt* GetLatten(int i) const;
    CPfannenZeile* GetPfannen(int i) const;
    CLattenAbschnitt* FindeLatte(int i, double u) const;
    CPfannenZeile* FindePfannenZeile(int i, double u) const;
    // Some row of this part or a following one holds a tile run.
    BOOL HatPfannenZeilen() const;

    // Version 1: face, row count, the rows last to first, the next part.
    void Serialize(CArchive& ar) override;

protected:
    // The next part and its chain go; the part ends the chain.
    void LoescheNachfolger();

    CLagenPart* m_pNaechster = nullptr;
    CRefPointer<CPfannenFlaeche> m_pFlaeche;

private:
    PLZeile* Zeile(int r) const;
    CLattenAbschnitt* NeuerAbschnitt();
    CPfannenZeile* NeuePfannenZeile();
    // Marks the section pieces that lie inside [lo, hi] as covered by a verge tile; whether any
    // section overlaps the band.
    BOOL MarkiereBand(PLZeile& zeile, double lo, double hi);

    int m_nZeilen = 0;
    std::unique_ptr<PLZeile[]> m_pZeilen;
    PLZeile m_Reserve;
    friend class CTeilungFolge;
};
DECLARE_RUNTIME_CLASS_OF(CLagenPart)

class CTeilungFolge : public CLagenPart
{
    DECLARE_SERIAL(CTeilungFolge)
public:
    // For a read.
    CTeilungFolge() = default;
    explicit CTeilungFolge(CPfannenLage& lage);

    // The course's faces anew: area, parts for the division's faces; whether any part has a face.
    BOOL BaueTeile(CPfannenLage& lage);
    // The lath pass and then the tile pass.
    void BerechneLattung(CPfannenLage& lage);
    // The tile pass alone.
    void BerechneEindeckung(CPfannenLage& lage);

    CLagenResult& GetErgebnis() { return m_Ergebnis; }
    const CLagenResult& GetErgebnis() const { return m_Ergebnis; }

    // The chain's part, version 2 and the result; version 1 held bare totals.
    void Serialize(CArchive& ar) override;

private:
    CLagenResult m_Ergebnis;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungFolge)
