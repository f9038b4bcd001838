#include "model/quantities/WandEintraege.h"

void CMEXKonstruktion::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXWandDaemmung::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXBeplankung::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXHRBHolz::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXSchwellenkranz::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXWandLoecher::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXZugverankerung::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXSchwellenverankerung::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXAWProfil::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXAWZuluftventil::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXFenster::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXTueren::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXGefache::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}
