// The class no longer has m_gone, which the check still keeps.
class Mixed {
    int m_Count = 0;
    int m_kept = 0;
};
