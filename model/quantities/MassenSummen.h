// The totals of the take-off's compute pass, which the fixed quantity list reads: the timber, the
// roof members' heads and planing, the dormers, the fasteners and the metal parts. Lengths are in
// metres, areas in square metres, volumes in cubic metres; every total starts at 0.
#pragma once

#include "model/quantities/MEEintrag.h"

#include <vector>

// The bolts of one length: a record per exact length, sorted by it.
struct SBolzenSatz
{
    double dLaenge = 0.0;
    int nAnzahl = 0;
};
using CBolzenSaetze = std::vector<SBolzenSatz>;

struct SMassenSummen
{
    static constexpr int kGaupenArten = 8;
    static constexpr int kBalkenschuhTypen = 3;

    // All timber.
    double m_HolzVolumen = 0.0;
    double m_HolzLaenge = 0.0;
    int m_SchifterAnzahl = 0;
    double m_SchifterLaenge = 0.0;
    // Edge and hip rafters.
    double m_GratLaenge = 0.0;
    // Dormers and their timber by dormer kind 0 to 7.
    int m_GaupenAnzahl[kGaupenArten] = {};
    double m_GaupenLaenge[kGaupenArten] = {};
    double m_GaupenVolumen[kGaupenArten] = {};
    // Timber of walls and joist layers outside dormers.
    double m_FachwerkLaenge = 0.0;
    // Visible heads of rafters and of hip and valley rafters.
    int m_Sparrenkoepfe = 0;
    int m_Gratsparrenkoepfe = 0;
    double m_HobelLaenge = 0.0;
    int m_Pfettenkoepfe = 0;
    // The boarded roof areas ("Boarding of eaves" of the fixed list).
    double m_Dachflaeche = 0.0;
    // The eaves length of the roof-plane information ("Eaves Board").
    double m_Traufschalung = 0.0;
    CBolzenSaetze m_Bolzen;
    int m_Betonanker = 0;
    int m_Pfettenanker = 0;
    // The estimate used while no rafter-purlin anchor is placed.
    int m_PfettenankerGeschaetzt = 0;
    int m_StellbrettAnzahl = 0;
    double m_StellbrettLaenge = 0.0;
    int m_Sparrennaegel = 0;
    // Joist hangers by hanger type 0 to 2.
    int m_Balkenschuhe[kBalkenschuhTypen] = {};
};
