// CRechtwinkelAusgleich: squares a drawn ground-plan polygon. Every run of corners that are right
// or straight within 0.05° is rebuilt along two exactly perpendicular axes (snapped to a standard
// direction when one lies that close), so that its edges become exactly parallel or perpendicular
// while the corners at both ends of the run stay where they are. Other corners are left alone.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"

#include <vector>

class CRechtwinkelAusgleich
{
public:
    // What is known of one corner.
    struct info_ueber_winkel
    {
        // Right-angled or straight within the tolerance.
        BYTE RechtOderGerade = 0;
        int Status = StatusOffen;
    };
    static constexpr int StatusOffen = 0;
    static constexpr int StatusAusgeglichen = 3;
    // A run whose closing error is too large to share out; its corners stay as they are.
    static constexpr int StatusZurueckgestellt = 4;

    // Squares the closed polygon of the input corners (the first not repeated at the end) into new
    // corners appended to ausgabe; Geaendert tells whether any of them moved.
    CRechtwinkelAusgleich(const CRefObjectArray<CObjPunkt>& eingabe, CRefObjectArray<CObjPunkt>& ausgabe);

    BYTE Geaendert = 0;

private:
    // Corner i (1-based, cyclic) of the input and of the output.
    const CPunkt& Ein(int i) const;
    CObjPunkt& Aus(int i) const;
    info_ueber_winkel& Info(int i);
    // The vector from input corner i to input corner i + 1.
    CPunkt GetKantenvektor(int i) const;
    // Calls f with each corner of the run after s, in order; the corner that ends the run.
    template <class F> int FuerJedeLaufecke(int s, F f);

    BOOL SindParallel(const CPunkt& a, const CPunkt& b) const;
    BOOL SindSenkrecht(const CPunkt& a, const CPunkt& b) const;
    BOOL SindParallelOderSenkrecht(const CPunkt& a, const CPunkt& b) const;
    BOOL IsRechtOderGerade(int j) const;
    // The standard direction within the tolerance of v's azimuth, with its left perpendicular.
    BOOL RasteRichtung(const CPunkt& v, CPunkt& a1, CPunkt& a2) const;
    // (±1, 0) along the first axis, (0, ±1) along the second; untouched for neither.
    void Klassifiziere(CPunkt v, int& k1, int& k2) const;
    int FindeAnfang();
    void BestimmeAchsen(int s);
    void BerechneSchlussfehler(int s, double& e1, double& e2);
    void Ausgleichen(int s, double e1, double e2);
    void Zurueckstellen(int s);

    std::vector<info_ueber_winkel> Winkelinfos;
    const CRefObjectArray<CObjPunkt>* Eingabe;
    CRefObjectArray<CObjPunkt>* Ausgabe;
    int m_nErsteAusgabe = 0;
    int AnzahlAchse1 = 0;
    int AnzahlAchse2 = 0;
    CPunkt Achse1;
    CPunkt Achse2;
    double Toleranz = 0.05;
};
