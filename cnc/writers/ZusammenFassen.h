// The merging of the pieces one member pass collected, before the writer writes them: the pieces
// are put in order by their members' names, lines that repeat an earlier line of their piece are
// dropped, every piece gets a running number and, when the writer's setting asks for it, equal
// pieces share one number and one entry with a count. The numbers also go to the members (their
// machine numbers, in a check-only run their check numbers), so that drawings and lists show them.
//
// One class per writer family. A merge is short-lived: the writer makes it on its piece array, the
// constructor does all the work, the writer takes the last number given (GetNummer) back and drops
// it. It reorders the array, drops lines, sets counts and numbers, and owns nothing.
//
// Two values are within each other when they differ by less than the tolerance: five units of the
// lines' scale, half a millimetre or half a degree. Two pieces are equal when their extents lie within
// 0.5 mm, they have as many lines, and every line of the first has an equal line (by the family's
// line test) somewhere in the second; one line of the second may answer several of the first.
#pragma once

#include "cnc/writers/MaschinenStueck.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <vector>

// The K1 family's piece record, TMaschinenStueck of its lines (HundeggerK1.h).
struct K1HolzDaten;

template <class TStueck> class CZusammenFassen
{
public:
    using Stuecke = std::vector<TStueck>;

    virtual ~CZusammenFassen() = default;
    CZusammenFassen(const CZusammenFassen&) = delete;
    CZusammenFassen& operator=(const CZusammenFassen&) = delete;

    // The last number given.
    int GetNummer() const { return m_nNummer; }

protected:
    // Nothing is done yet: each family's constructor runs the steps, so that its own line test
    // serves them.
    CZusammenFassen(Stuecke& stuecke, int nStart) : m_nNummer(nStart), m_Stuecke(stuecke) {}

    // Whether line k of piece a and line l of piece b are equal by the family's line test.
    virtual BOOL ZeilenGleich(const TStueck& a, std::size_t k, const TStueck& b, std::size_t l) const = 0;
    // Where a piece's number goes on its member: the machine number of its body part.
    virtual void SetzeNummer(TStueck& stueck, int nNummer) const;

    // The pieces i and j are equal (see the file's head): GleicheMasse and GleicheZeilen.
    virtual BOOL SindGleich(std::size_t i, std::size_t j) const;
    // Their extents lie within 0.5 mm and they have as many lines; every line of i has an equal
    // line in j.
    BOOL GleicheMasse(std::size_t i, std::size_t j) const;
    BOOL GleicheZeilen(std::size_t i, std::size_t j) const;
    // The first seven characters of the two members' names are equal.
    virtual BOOL GleicheBezeichnung(std::size_t i, std::size_t j) const;
    // Every piece not merged yet gets the next number, and every later one equal to it (with modus
    // 2 only one whose name also begins the same) is merged into it: its count goes to the first.
    virtual void Zusammenfassen(int nModus);
    // An exchange sort by the members' names: for every position, every later piece whose name
    // compares smaller takes its place. Equal names keep the order that gives.
    virtual void Sortiere();
    // The order of two names: below, at or above 0 as a compares before, equal to or after b, byte
    // by byte.
    virtual int VergleicheNamen(const char* a, const char* b) const;
    // Every piece not merged gets the next number; nothing is merged.
    virtual void Nummeriere();
    // Within each piece, from the last line to the second, a line equal to an earlier one goes.
    // The first line always stays.
    virtual void EntferneDoppelte();

    // Whether the two values lie within each other (less than the tolerance apart).
    BOOL Innerhalb(double a, double b) const { return m_dToleranz > (a > b ? a - b : b - a); }
    // Whether the fields of two lines from nErstes on lie within each other.
    template <std::size_t N>
    BOOL FelderInnerhalb(const TMaschinenFelder<N>& a, const TMaschinenFelder<N>& b,
                         std::size_t nErstes) const
    {
        for (std::size_t n = nErstes; n < N; ++n)
            if (!Innerhalb(a.m_Felder[n], b.m_Felder[n]))
                return FALSE;
        return TRUE;
    }
    // The member's name, empty without a member; it lives as long as the member.
    static const char* Name(const TStueck& stueck);
    // The steps of every family's constructor: sort, drop repeated lines, then merge with the
    // modus, or with modus 0 only number.
    void Verarbeite(int nModus);

    const double m_dToleranz = 5.0;
    int m_nNummer;
    Stuecke& m_Stuecke;
};

// The Hundegger K1 family (K1, K2, K2 5-axis, Speedcut, P10, P8). Lines are equal with the same code
// and variant, all ten values within and equal texts; equal pieces also need equal material texts.
// While the modus is 0 or 1 and both names are longer than seven characters, the sort compares the
// names without their first eight characters (the storey and component prefix).
class CZusammenFassenK1 : public CZusammenFassen<K1HolzDaten>
{
public:
    // With bPruefmodus (a check-only run) the numbers go to the members' check numbers, and their
    // machine numbers stay.
    CZusammenFassenK1(Stuecke& stuecke, int nModus, BOOL bPruefmodus, int nStart);

protected:
    BOOL ZeilenGleich(const K1HolzDaten& a, std::size_t k, const K1HolzDaten& b,
                      std::size_t l) const override;
    void SetzeNummer(K1HolzDaten& stueck, int nNummer) const override;
    BOOL SindGleich(std::size_t i, std::size_t j) const override;
    int VergleicheNamen(const char* a, const char* b) const override;
    // The merge with the pieces' material texts at hand.
    void Zusammenfassen(int nModus) override;

private:
    int m_nModus;
    BOOL m_bPruefmodus;
    // The material text of each piece while the merge runs.
    std::vector<CString> m_Materialien;
};

// The Burmek SPL160 and SPL270: the activity and the first value equal, the other six within.
class CZusammenFassenB160 : public CZusammenFassen<SPLHolzDaten>
{
public:
    CZusammenFassenB160(Stuecke& stuecke, int nModus, int nStart);

protected:
    BOOL ZeilenGleich(const SPLHolzDaten& a, std::size_t k, const SPLHolzDaten& b,
                      std::size_t l) const override;
};

// The SPL270's lines compare as the SPL160's.
class CZusammenFassenB270 : public CZusammenFassenB160
{
public:
    using CZusammenFassenB160::CZusammenFassenB160;
};

// Mafell: the position within (not equal), the operation equal, the five values within.
class CZusammenFassenMafell : public CZusammenFassen<MafellHolzDaten>
{
public:
    CZusammenFassenMafell(Stuecke& stuecke, int nModus, int nStart);

protected:
    BOOL ZeilenGleich(const MafellHolzDaten& a, std::size_t k, const MafellHolzDaten& b,
                      std::size_t l) const override;
};

// Schmidler: group, processing number and side equal, the eight values within.
class CZusammenFassenSchmidler : public CZusammenFassen<SchmidlerHolzDaten>
{
public:
    CZusammenFassenSchmidler(Stuecke& stuecke, int nModus, int nStart);

protected:
    BOOL ZeilenGleich(const SchmidlerHolzDaten& a, std::size_t k, const SchmidlerHolzDaten& b,
                      std::size_t l) const override;
};
