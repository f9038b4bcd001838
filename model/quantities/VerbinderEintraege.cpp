#include "model/quantities/VerbinderEintraege.h"

void CMEXGruppierteListe::AddTabZeile(const CStringArray& einheiten, CStringArray& zeilen)
{
    CMEXListe::AddTabZeile(einheiten, zeilen);
}

CString CMEXRispenband::GruppenSchluessel(const CMEEintrag& /*zeile*/) const
{
    return CString();
}

CString CMEXStahlstab::GruppenSchluessel(const CMEEintrag& zeile) const
{
    return " " + zeile.m_Text;
}

void CMEXBetonanker::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXSparrennaegel::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXRispenband::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXStahlstab::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXPfettenanker::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXBalkenschuhe::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXPfostentraeger::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXKopfplatte::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}
