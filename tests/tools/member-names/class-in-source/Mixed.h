/* Holds two private integers, each starting at zero, with no methods. */
class Mixed {
    int m_Count = 0;
    int m_kept = 0;
};
