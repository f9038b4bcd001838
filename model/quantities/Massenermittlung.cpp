#include "model/quantities/Massenermittlung.h"

#include "model/members/Hobeln.h"
#include "model/quantities/MEXEintrag.h"
#include "model/rooflayers/DachflaechenInfo.h"

const char* const CMassenermittlung::kFortschrittsText = "Massenermittlung";

CMassenermittlung::CMassenermittlung() = default;

CMassenermittlung::~CMassenermittlung() = default;

CHobeln* CMassenermittlung::GetHobeln() const
{
    return m_pHobeln;
}

void CMassenermittlung::ErzeugeEintraege(const CString&) {}
void CMassenermittlung::ErzeugeKatalog() {}
void CMassenermittlung::ErzeugeUeberschriften() {}
CMEXEintrag& CMassenermittlung::NeuerText(const CString&)
{
    m_Eintraege.push_back(std::make_unique<CMEXText>(*this));
    return *m_Eintraege.back();
}
void CMassenermittlung::LeseTexte(const CString&) {}
void CMassenermittlung::SchreibeTexte(const CString&) const {}
CString CMassenermittlung::TextSatz(const CMEXEintrag&)
{
    return CString();
}
bool CMassenermittlung::PasstInTextDatei(const CString& satz)
{
    return satz.GetLength() <= 255;
}
void CMassenermittlung::Berechne() {}
void CMassenermittlung::BerechneEintraege(int) {}
void CMassenermittlung::ErzeugeHilfsobjekte() {}
void CMassenermittlung::BeendeHilfsobjekte() {}
void CMassenermittlung::MesseHolz(double& volumen, double& laenge)
{
    volumen = laenge = 0.0;
}
void CMassenermittlung::MesseSchifter(int& anzahl, double& laenge)
{
    anzahl = 0, laenge = 0.0;
}
void CMassenermittlung::MesseGratsparren(double& laenge)
{
    laenge = 0.0;
}
void CMassenermittlung::MesseFachwerk(double& laenge)
{
    laenge = 0.0;
}
void CMassenermittlung::MesseGaupen(int[SMassenSummen::kGaupenArten], double[SMassenSummen::kGaupenArten],
                                    double[SMassenSummen::kGaupenArten])
{
}
void CMassenermittlung::MesseStellbretter(int& anzahl, double& laenge)
{
    anzahl = 0, laenge = 0.0;
}
void CMassenermittlung::MesseDachflaeche(double& flaeche)
{
    flaeche = 0.0;
}
void CMassenermittlung::MesseHobeln(double& laenge)
{
    laenge = 0.0;
}
void CMassenermittlung::ZaehleBetonanker(int& anzahl)
{
    anzahl = 0;
}
void CMassenermittlung::ZaehlePfettenanker(int& gesetzt, int& geschaetzt)
{
    gesetzt = geschaetzt = 0;
}
void CMassenermittlung::ZaehleSparrenkoepfe(int& anzahl)
{
    anzahl = 0;
}
void CMassenermittlung::ZaehleGratsparrenkoepfe(int& anzahl)
{
    anzahl = 0;
}
void CMassenermittlung::ZaehlePfettenkoepfe(int& anzahl)
{
    anzahl = 0;
}
int CMassenermittlung::ZaehleKoepfe(CHolz&, int)
{
    return 0;
}
void CMassenermittlung::ZaehleSparrennaegel(int& anzahl, int)
{
    anzahl = 0;
}
void CMassenermittlung::ZaehleBalkenschuhe(int[SMassenSummen::kBalkenschuhTypen]) {}
void CMassenermittlung::SammleBolzen(CBolzenSaetze& bolzen)
{
    bolzen.clear();
}
void CMassenermittlung::SammleRispenbaender(CMEEintragArray& zeilen, int)
{
    zeilen.LoescheAlle();
}
int CMassenermittlung::BetonankerFuerLaenge(double, double)
{
    return 2;
}
int CMassenermittlung::PfettenankerFuerSparren(int, int)
{
    return 1;
}
void CMassenermittlung::AddBolzen(CBolzenSaetze&, double) {}
void CMassenermittlung::SortiereBolzen(CBolzenSaetze&) {}
CString CMassenermittlung::RispenbandSchluessel(double, double)
{
    return CString();
}
CQueryExpressionPTR CMassenermittlung::QueryWand()
{
    return CQueryExpressionPTR();
}
CQueryExpressionPTR CMassenermittlung::QueryBalkenlage()
{
    return CQueryExpressionPTR();
}
CQueryExpressionPTR CMassenermittlung::QueryRundholz()
{
    return CQueryExpressionPTR();
}
CQueryExpressionPTR CMassenermittlung::QueryWerkstoff2()
{
    return CQueryExpressionPTR();
}
CQueryExpressionPTR CMassenermittlung::QueryBauholz()
{
    return CQueryExpressionPTR();
}
CMEXEintrag& CMassenermittlung::Katalog(std::unique_ptr<CMEXEintrag> eintrag, unsigned, int, int, int)
{
    m_Eintraege.push_back(std::move(eintrag));
    return *m_Eintraege.back();
}
void CMassenermittlung::Schritt() {}
double CMassenermittlung::Hobellaenge(const CHolz&)
{
    return 0.0;
}

CMassenermittlung& GetMassenermittlung()
{
    static CMassenermittlung s_massen;
    return s_massen;
}
void LoescheMassenermittlung() {}
