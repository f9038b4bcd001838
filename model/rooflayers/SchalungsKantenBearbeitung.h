// The records of the boarding edges the user moved. Boarding faces are built anew from the roof at
// every computation, so an edge moved on the boarding sheet is kept as a stored record of the moved
// edge's line and the offset; the builder of a new boarding face applies the records that match its
// edges again. A record matches an edge that runs along its line and whose midpoint falls within
// its middle (15 % to 85 % of its length) and less than 5 cm beside it, so that an edge that the
// rebuild lengthened or shortened a little is still found, while a neighbour in the same line is not.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/ObjPunkt.h"

class CFlaeche;
class CKante;
class CObjKante;
class CTraegerFlaeche;
class CWand;

// An area machining: the unit normal of the carrier plane it was made on, a reference point, an
// area it owns (none in the records made here) and three codes nothing reads.
class CBaseFlaechenBearbeitung : public CDataBaseObject
{
    DECLARE_SERIAL(CBaseFlaechenBearbeitung)
public:
    CBaseFlaechenBearbeitung() = default;
    // The codes 3, 3 and 1.
    CBaseFlaechenBearbeitung(const CPunkt& richtung, const CPunkt& bezug);

    const CObjPunkt* GetRichtung() const { return m_pRichtung; }
    const CObjPunkt* GetBezugspunkt() const { return m_pBezug; }
    const CFlaeche* GetFlaeche() const { return m_pFlaeche; }

    // The stored object's word, version 1, the direction, the reference point and the area as
    // object references, the three codes as 32-bit values. Only version 1 is read.
    void Serialize(CArchive& ar) override;

private:
    CRefPointer<CObjPunkt> m_pRichtung;
    CRefPointer<CObjPunkt> m_pBezug;
    CRefPointer<CFlaeche> m_pFlaeche;
    LONG m_nCode[3] = {0, 0, 0};
};
DECLARE_RUNTIME_CLASS_OF(CBaseFlaechenBearbeitung)

// The move of one edge: its offset (metres, into the area) and the edge's two ends before the move.
class CFlaechenBearbeitungKante : public CBaseFlaechenBearbeitung
{
    DECLARE_SERIAL(CFlaechenBearbeitungKante)
public:
    CFlaechenBearbeitungKante() = default;
    // The reference point is the edge's start.
    CFlaechenBearbeitungKante(const CPunkt& richtung, const CPunkt& anfang, const CPunkt& ende,
                              double dVersatz);

    double GetVersatz() const { return m_dVersatz; }
    void SetVersatz(double dVersatz) { m_dVersatz = dVersatz; }
    const CObjPunkt* GetKantenAnfang() const { return m_pAnfang; }
    const CObjPunkt* GetKantenEnde() const { return m_pEnde; }

    // The base, version 1, the offset as 8 bytes, the edge's start and end as object references.
    // Only version 1 is read.
    void Serialize(CArchive& ar) override;

private:
    double m_dVersatz = 0.0;
    CRefPointer<CObjPunkt> m_pAnfang;
    CRefPointer<CObjPunkt> m_pEnde;
};
DECLARE_RUNTIME_CLASS_OF(CFlaechenBearbeitungKante)

// The move of a boarding edge, owned by a carrier plane (kind 4, made by the boarding sheet) or,
// in older projects, by a wall (kind 1, matched and deleted but never applied; kind 5, applied).
class CFlBearbeitungKante_Schalung : public CFlaechenBearbeitungKante
{
    DECLARE_SERIAL(CFlBearbeitungKante_Schalung)
public:
    static constexpr int kWandNurLoeschen = 1;
    static constexpr int kTraegerFlaeche = 4;
    static constexpr int kWand = 5;
    // How close a rebuilt edge must come to the record's line.
    static constexpr double kMinParallel = 0.999;
    static constexpr double kMitteVon = 0.15;
    static constexpr double kMitteBis = 0.85;
    static constexpr double kMaxAbstand = 0.05;

    CFlBearbeitungKante_Schalung() = default;
    CFlBearbeitungKante_Schalung(CTraegerFlaeche* pTraeger, const CPunkt& richtung, const CPunkt& anfang,
                                 const CPunkt& ende, double dVersatz, int nArt);

    int GetArt() const { return m_nArt; }
    CTraegerFlaeche* GetTraegerFlaeche() const { return m_pTraeger; }
    CWand* GetWand() const { return m_pWand; }
    void SetWand(CWand* pWand) { m_pWand = pWand; }
    // Whether the record belongs to the plane: its wall is the plane's wall (kinds 1 and 5), or the
    // plane is its own (kind 4).
    bool GehoertZu(const CTraegerFlaeche& traeger) const;
    // Whether the record is the move of this edge of a boarding face over the carrier plane. Kinds
    // 1 and 5 need the plane's wall to carry the record's wall's number, kind 4 the record's own
    // plane. Kind 1 then matches an edge whose line holds both the record's ends; kinds 4 and 5 an
    // edge parallel to the record (|cos| above kMinParallel) whose midpoint's foot on the record's
    // line falls strictly between kMitteVon and kMitteBis of its length and lies less than
    // kMaxAbstand from it.
    BOOL PasstZuKante(const CTraegerFlaeche* pTraeger, const CKante& kante) const;

    // The base, version 3, the wall and the kind and the carrier plane. Version 1 (the plane only)
    // and 2 (kind and plane) are read; a record read without its kind is of kind 0 and never matches.
    void Serialize(CArchive& ar) override;

private:
    CPtr<CTraegerFlaeche> m_pTraeger;
    int m_nArt = 0;
    CPtr<CWand> m_pWand;
};
DECLARE_RUNTIME_CLASS_OF(CFlBearbeitungKante_Schalung)

// Records the move of the boarding face's edge over the carrier plane by the offset, of the kind,
// in the project store; the record is the store's.
CFlBearbeitungKante_Schalung*
ErzeugeSchalungsKantenBearbeitung(CTraegerFlaeche* pTraeger, const CKante& kante, double dVersatz, int nArt);
// Takes the records of the plane out of the store (CFlBearbeitungKante_Schalung::GehoertZu), or
// every record with null.
void LoescheSchalungsKantenBearbeitungen(const CTraegerFlaeche* pTraeger);
// Moves each edge of a new boarding face as the stored records of kinds 4 and 5 say; nothing for
// another kind of area. An edge once moved is matched again, so that a record of the moved edge
// follows; two records applied to one edge become one, the first with both offsets, the second
// leaving the store. No record is applied twice.
void WendeSchalungsKantenBearbeitungenAn(const CTraegerFlaeche* pTraeger, CFlaeche* pFlaeche);
// The offset by which the boarding sheet moves the face's edge when the raster length is set: the
// face then reaches from its lowest point up the slope to the moved edge by a whole number of
// raster lengths, the offset shrunk by what is missing. The offset itself when the raster is 0, the
// edge does not run level across the slope or lies at the plane's top.
double RasteSchalungsKantenVersatz(const CTraegerFlaeche& traeger, const CFlaeche& flaeche,
                                   const CKante& kante, double dRaster, double dVersatz);
