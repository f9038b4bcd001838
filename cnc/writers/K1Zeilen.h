// CK1Zeilen: the K1 conversion's rows, which turn one machine record of the current piece into its
// K1 line (KonvertiereHolz, K1Konvertierung.cpp; the laps, tenons, dovetails and step joints in
// K1Verbindungen.cpp). A row reads the record in the piece's frame (x along it from the start end,
// y across its width B, z across its height H, faces 1 top, 2 at y = 0, 3 bottom, 4 at y = B, 5 the
// start end, 6 the far end) and writes lengths in tenths of a millimetre and angles in tenths of a
// degree, both rounded half away from zero; most lines measure along the piece from its far end.
//
// Angle checks never drop a line: an angle beyond the machine's range is reported and written as
// computed. Only the heart notch limits its angles, and a dovetail's back cut is sent as 0.
#pragma once

#include "geometry/Punkt.h"
#include "model/machining/MaschinenBearbeitung.h"

#include <array>

class CHundegger_K1_Uebergabe;
class CMaschinenBlatt;
class CMaschinenKerve;
class CMaschinenSchwalbe;
class CMaschinenVersatz;
class CMaschinenZapfen;

class CK1Zeilen
{
public:
    explicit CK1Zeilen(CHundegger_K1_Uebergabe& schreiber);

    // The record's line (or none where its row makes none); FALSE for a kind that has no row, or a
    // record whose class its kind does not use.
    BOOL Konvertiere(const CMaschinenBearbeitung& satz);
    // Whether a record of the kind cuts through the end it belongs to.
    static bool SchneidetEnde(int nArt);

    // A length (metres) in tenths of a millimetre, an angle (degrees) in tenths of a degree.
    static int Len(double dMeter);
    static int Ang(double dGrad);

private:
    using Werte = std::array<int, 10>;
    static constexpr int kAnfang = CMaschinenBearbeitung::kAnfang;
    static constexpr int kEnde = CMaschinenBearbeitung::kEnde;

    // The angle folded below 180 degrees: 360 − a above 180.
    static double Gefaltet(double dGrad);

    // The rows by record family.
    BOOL Schnitt(const CMaschinenBearbeitung& satz);
    BOOL KehlSchnitt(const CMaschinenBearbeitung& satz);
    BOOL Abgratung(const CMaschinenBearbeitung& satz);
    BOOL Kerve(const CMaschinenBearbeitung& satz);
    BOOL Gratschleifkerve(const CMaschinenKerve& kerve);
    BOOL Blatt(const CMaschinenBearbeitung& satz);
    BOOL BlattMitKamm(const CMaschinenBlatt& blatt);
    BOOL Stellbrettnut(const CMaschinenBlatt& blatt);
    BOOL Zapfen(const CMaschinenBearbeitung& satz);
    BOOL Schwalbe(const CMaschinenSchwalbe& schwalbe);
    // How far a slanted tenon's or dovetail's reference moves along the piece on the K1 family, by
    // the run m5 of its shoulder; 0 for the other kinds and writers.
    double Schulterversatz(const CMaschinenBearbeitung& satz, double m5) const;
    BOOL Versatz(const CMaschinenBearbeitung& satz);
    BOOL Bohrung(const CMaschinenBearbeitung& satz);
    BOOL Markierung(const CMaschinenBearbeitung& satz);
    BOOL HausGrundMarkierung(const CMaschinenBearbeitung& satz);
    BOOL Hobeln(const CMaschinenBearbeitung& satz);
    BOOL Profil(const CMaschinenBearbeitung& satz);
    BOOL LaengsNut(const CMaschinenBearbeitung& satz);
    BOOL Blockbohlen(const CMaschinenBearbeitung& satz);
    BOOL Umfaelzung(const CMaschinenBearbeitung& satz);
    BOOL SaegeNut(const CMaschinenBearbeitung& satz);
    BOOL FuenfAchsSchnitt(const CMaschinenBearbeitung& satz);

    // The line, its values Wert2 … Wert11; the report line (shown at the end of the run); the
    // report when the value lies outside [nMin, nMax].
    void Zeile(int nCode, int nTyp, const Werte& werte);
    void Melde(UINT nTextId);
    void PruefeBereich(int nWert, int nMin, int nMax, UINT nTextId);

    // The face frame of a long face F for a point: its distance across the face (F1 y, F2 z,
    // F3 B − y, F4 H − z), its depth below the face (F1 H − z, F2 y, F3 z, F4 B − y), the face's
    // width (B for F1 and F3, H for F2 and F4) and the piece's thickness below it (H, B). 0 for a
    // face outside 1 to 4.
    double Quer(int nFlaeche, const CPunkt& p) const;
    double Tiefe(int nFlaeche, const CPunkt& p) const;
    double Flaechenbreite(int nFlaeche) const;
    double Dicke(int nFlaeche) const;
    // The distance of a point from the far end, L − x.
    double X(const CPunkt& p) const { return m_dL - p.x; }
    // The signed distance of a point from the plane of the long face after F (1, 2, 3, 4, 1), or of
    // face F itself; positive outside the piece.
    double AbstandNaechsteFlaeche(int nFlaeche, const CPunkt& p) const;
    double AbstandFlaeche(int nFlaeche, const CPunkt& p) const;
    // The face F, negated when bNegativ.
    static int Typ(int nFlaeche, bool bNegativ) { return bNegativ ? -nFlaeche : nFlaeche; }
    // t2: 1 for the P10 and P8 (writer type 2), else 0.
    int T2() const;

    CHundegger_K1_Uebergabe& m_Schreiber;
    const double m_dL;
    const double m_dB;
    const double m_dH;
};
