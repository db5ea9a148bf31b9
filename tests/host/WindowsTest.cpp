#include <gtest/gtest.h>
#include <windows.h>

TEST(Dll, ExportsEveryFunctionAtItsOrdinal)
{
    const char* const names[] = {"BRASK_Initialize",
                                 "BRASK_Uninitialize",
                                 "BRASK_Dump",
                                 "BRASK_SetCommand",
                                 "BRASK_Process",
                                 "BRASK_Coeficients_GetMaxSizes",
                                 "BRASK_Coeficients_GetBuffer",
                                 "BRASK_Coeficients_SetParameter",
                                 "BRASK_Coeficients_SetParametersArray",
                                 "BRASK_Coeficients_GetAllIDs",
                                 "BRASK_Coeficients_SetCommand",
                                 "BRASK_GetInfo",
                                 "BRASK_GetFXInfo",
                                 "ALGMETERS_Initialize",
                                 "ALGMETERS_GetSize",
                                 "ALGMETERS_Uninitialize",
                                 "ALGMETERS_Float_GetBuffer",
                                 "ALGMETERS_Float_GetAndSet",
                                 "ALGMETERS_Float_GetAndReset",
                                 "ALGMETERS_Float_Set",
                                 "ALGMETERS_Float_Get"};
    const HMODULE hLibrary = GetModuleHandleA("KRYN_VA_Full.dll");
    ASSERT_NE(hLibrary, nullptr);
    int nOrdinal = 1;
    for (const char* szName : names)
    {
        EXPECT_NE(GetProcAddress(hLibrary, szName), nullptr) << szName;
        EXPECT_EQ(GetProcAddress(hLibrary, szName), GetProcAddress(hLibrary, MAKEINTRESOURCEA(nOrdinal++))) << szName;
    }
    EXPECT_EQ(GetProcAddress(hLibrary, MAKEINTRESOURCEA(nOrdinal)), nullptr);
}
