// The second declarator of a statement is a member as the first is.
class Mixed {
    int m_Count = 0;
    int m_kept = 0;
    int m_Width = 0, m_added = 0;
};
