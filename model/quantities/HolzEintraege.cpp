#include "model/quantities/HolzEintraege.h"

bool CMEXBauholzGKSK::NimmtHolz(const CHolz& /*holz*/) const
{
    return false;
}

bool CMEXUnterzuege::NimmtHolz(const CHolz& /*holz*/) const
{
    return false;
}

void CMEXBauholzGKSK::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXStuetzen::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXSchifter::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXGratKehlsparren::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXGratKehlsparrenkoepfe::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXSparrenkoepfe::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXPfettenkoepfe::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXHobeln::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXZapfen::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXGaupe::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}
