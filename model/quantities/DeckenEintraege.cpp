#include "model/quantities/DeckenEintraege.h"

void CMEXDecke::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXDeckenplatten::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXBodenDaemmung::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}

void CMEXDeckenhoelzer::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}
