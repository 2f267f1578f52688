/*
 * Turns frame types and manifolds into their names and back, and derives from a frame type the
 * name of the class that makes it. Two constant tables addressed by ordinal are the source: the
 * name functions index them directly, and the reverse lookups search hash indexes built from them
 * on first use. A class name is the frame name with its prefix swapped and a suffix added, unless
 * a list of exceptions gives another. Apart from those indexes the functions keep no state, so
 * they can be called in any order.
 */
#include "Frames/Frame_Types.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace {

// A name's position is its ordinal in TFrame_Type: F_Add_3D stands at 0, F_Append_Index_Map at 9
// and F_Anchored_Text at 10. The order is not alphabetical, as F_Polygon_Source among the grid
// names shows, so sorting the list would give types the wrong names. Frame_Type_Count fixes the
// length: one string too many fails to compile, but one too few compiles and leaves a null pointer
// at the end, which the std::string conversions below can't take. A new type needs its enumerator,
// the count and its string changed together.
constexpr std::array<const char*, Frame_Type_Count> Frame_Type_Names = {
    "F_Add_3D", "F_Add_XYZ", "F_Advanced_3D_IDW", "F_AML_Import", "F_Animate_3D", "F_Animation_Isolevel",
    "F_Animation_Options", "F_Animation_Reveal", "F_Animation_Rotation", "F_Append_Index_Map",
    "F_Anchored_Text", "F_Aq_Input", "F_Aq_Plan_Map", "F_ASCII_DEM_2_Grid", "F_Auto_Offset",
    "F_Azimuth_Filter", "F_Azimuth_To_Quadrant", "F_Barchart_Map", "F_BH_Inclination", "F_BH_Loc_Transfer",
    "F_BH_Pierce", "F_Billboard", "F_Bitmaps_To_Color", "F_Block_Labels", "F_Block_Mod_Stats",
    "F_Block_Type", "F_BM_Item_List", "F_BM_Overwrite", "F_Bogus_Grain_Size", "F_Bogus_Lith",
    "F_Boolean_Min_Max", "F_Border", "F_Bore_3D_Designer", "F_Borehole_Bubble_Map", "F_Borehole_ID",
    "F_BoreMap_Aq_Labels", "F_BoreMap_Collr_Labels", "F_BoreMap_ID_Labels", "F_BoreMap_Label_Ops",
    "F_BoreMap_Op_Labels", "F_BoreMap_Path", "F_BoreMap_Piecharts", "F_BoreMap_Strat_Labels",
    "F_BoreMap_Symbols", "F_BoreMap_TD_Labels", "F_BoreMap_Tdata_Labels", "F_BoreMap_XY_Labels",
    "F_BoreMap_Z_Labels", "F_BoreSurv", "F_BoreSurv_2D_Ops", "F_BoreSurv_3D_Ops", "F_BoreSurv_Collar_TD",
    "F_BoreSurv_Profile_Ops", "F_Bouguer_Points", "F_Boxplot_Options", "F_Boxplot_Pages", "F_Burst_Map",
    "F_Calibrate_Points", "F_Callout", "F_Cage", "F_Cell_Map_Background", "F_Cell_Map_Borders",
    "F_Cell_Map_Color", "F_Cell_Map_Decimals", "F_Cell_Map_Misc", "F_Check_BH_Data", "F_CircleGram",
    "F_CircSym_Color", "F_CircSym_Dimensions", "F_CircSym_Fill_Style", "F_CircSym_Size_Color",
    "F_Claim_Area", "F_Clean_Strat", "F_Col_Config", "F_Col_Standardize", "F_Collar_Distance",
    "F_Colog_2_Pdata", "F_Color", "F_Color_Filter", "F_Color_Gridding", "F_Color_Table_Maker", "F_ColorOpts",
    "F_ColRas_Symbols", "F_Column", "F_Column_Based_Symbols", "F_Comments_To_Color", "F_Cone_Style",
    "F_Contour_3_Points", "F_Contour_Lines", "F_Contours_2_Grid", "F_Convert_LocField", "F_Convex_Hull",
    "F_Copy_File", "F_Copy_File_List", "F_Create_Report", "F_DataMan", "F_db_Delete", "F_Decimals",
    "F_Declustering", "F_Delorme", "F_Dendrogram_Options", "F_Densify", "F_Density_Factor",
    "F_Depth_2_Target", "F_DHSurvey", "F_Digitize_Options", "F_Dip_Direction", "F_Dip_Profile",
    "F_Dips_2_Fault_Columns", "F_Directional_Solid", "F_Directionality", "F_Disc_Aperture", "F_Disc_Color",
    "F_Disc_Radius", "F_Discrete_Map", "F_Disk", "F_Distance_Filter", "F_DLG_Import", "F_Document_Builder",
    "F_Drape_Grid_Input", "F_Drape_Options", "F_Drawdown_Calc", "F_Drawdown_Surface", "F_Durov",
    "F_DXF_2_Pgon_Table", "F_DXF_2_XYZ", "F_DXF_2D_Import", "F_Easement", "F_Embellish", "F_Empty",
    "F_Enabled_2_Txt", "F_Endpoint_Comparison", "F_Exaggeration", "F_Existing_Model", "F_Export_3D_Fault",
    "F_Extract_Resource", "F_Extract_Values", "F_Extract_Values_Options", "F_EzMap_3D", "F_Fault_Name",
    "F_Fault_Properties", "F_Faulting", "F_Fence_Location", "F_Fence_Panel_Border", "F_File_List", "F_Find",
    "F_Fix_TD", "F_Flat_Surface", "F_Float_Options", "F_Flow_Gradient", "F_Flow_Input", "F_Flow_Interval",
    "F_Flow_Isolate", "F_Flow_Lines", "F_Flow_Min_Area", "F_Flow_Strat_Filter", "F_Flow_Table",
    "F_Flow_Tubes", "F_FlowPath", "F_FracMan", "F_Fugro_2_Lith", "F_Fugro_2_Pdata", "F_G_Filter",
    "F_Gamma_2_Grade", "F_Garmin_2_TY", "F_GE_Altitude", "F_GE_Boremap_Advanced", "F_GE_Boremap_Simple",
    "F_GE_Cell_Map_Advanced", "F_GE_Clip_2_Circ", "F_GE_Clip_2_Fly", "F_GE_Color", "F_GE_Drape_Animation",
    "F_GE_Float_Animation", "F_GE_Float_Sea_Level", "F_GE_Flyover_1", "F_GE_Flyover_2", "F_GE_Flyover_4",
    "F_GE_Flyover_5", "F_GE_HotLink", "F_GE_Icons", "F_GE_Image_Skirt", "F_GE_Labels", "F_GE_Lines_Advanced",
    "F_GE_LineType", "F_GE_Offset", "F_GE_Parabolic_Plines", "F_GE_Perimeter", "F_GE_Perimeter_Float1",
    "F_GE_Perimeter_Float2", "F_GE_Pipeline", "F_GE_Pipelines", "F_GE_PLS_Map", "F_GE_PolyFill",
    "F_GE_Polygons", "F_GE_Polyline", "F_GE_PolyStuff", "F_GE_Predef_Polygons", "F_GE_Radial_Perimeter",
    "F_GE_Radius", "F_GE_Segments", "F_GE_Strat_Logs_Adv", "F_GE_Vpics_2", "F_Generic_Filters",
    "F_GeoCylinders", "F_GeoMap_Input", "F_GeoSteer", "F_GeoTiff_Import", "F_Grade_2_GT",
    "F_Gradient_Vectors", "F_GraphDat_Edit", "F_Grid", "F_Grid_2_Fault", "F_Grid_2_Rose",
    "F_Grid_2_Stereonet", "F_Grid_Algo", "F_Grid_Algo_Dip", "F_Grid_Algo_Dir", "F_Grid_Algo_Dir_BiDir",
    "F_Grid_Algo_Dir_Table", "F_Grid_Algo_Dir_Uni", "F_Grid_Correlation", "F_Grid_Dimensions",
    "F_Grid_Distance_Filter", "F_Grid_Editor_Options", "F_Grid_Eval", "F_Grid_Export", "F_Grid_Export_Shell",
    "F_Grid_Fade", "F_Grid_Glom", "F_Grid_Hist", "F_Grid_Import", "F_Grid_Init", "F_Grid_Input_Output",
    "F_Grid_Intersect", "F_Grid_Limit_Filter", "F_Grid_Load", "F_Grid_Output", "F_Grid_Poly_Filter",
    "F_Polygon_Source", "F_Grid_Resample", "F_Grid_Save", "F_Grid_Smoothing", "F_Grid_To_Solid",
    "F_Grids_2_Block", "F_Grids_2_BlockMod", "F_Grids_2_Solid", "F_Grids_2_Stack", "F_Grids_2_Strat",
    "F_Grids_To_Logs", "F_GSM19_2_TY", "F_GT_Color_Scheme", "F_GT_Composite", "F_GT_Composite_Report",
    "F_GT_Cutoffs", "F_GT_Idata_Columns", "F_GT_Volume", "F_GWV_2_Matrix", "F_GWV_2_Zones", "F_Hang",
    "F_Height", "F_HiFi_Gridding", "F_Histo_Aspect", "F_Histo_Bin_Color", "F_Histo_Bin_Size",
    "F_Histo_Legend", "F_Histogram_Annotation", "F_Histogram_Layout", "F_Horizon", "F_Horizontal_Axis",
    "F_Hydrograph", "F_Idata", "F_Idata_Boxplot", "F_Idata_Composite", "F_Idata_Resample",
    "F_Idata_Resampling", "F_Idata_Track", "F_IDW_Layered", "F_IHS_Well_Names", "F_Image",
    "F_Image_2_Polyline", "F_Image_Location", "F_Image_Rectification", "F_Image_Resolution",
    "F_Image_Selector", "F_Images_2_Polylines", "F_Import_File", "F_Infrastructure", "F_Init_HSZT",
    "F_Input_File", "F_Input_Input_File", "F_Input_Output_File", "F_Input_Output_Track",
    "F_Insert_Grid_In_Solid", "F_Integer", "F_Ion_Columns", "F_Itext_Track", "F_KML_Extract", "F_Krig",
    "F_Labeled_Axes", "F_Land_Import", "F_Landgrid_Import", "F_LAS_2_Grid", "F_Launch", "F_Leapfrog_Export",
    "F_Lease_Area", "F_Legend_3D_Dimensions", "F_Legends_3D", "F_Length_Filter", "F_Lidar_2_Grid",
    "F_Lidar_XYZ_To_Mesh", "F_Line_2_Fault", "F_Line_Stat", "F_Line_Survey_2_XYZ", "F_Line_Type",
    "F_Lineation_Map", "F_LinGrid", "F_Lith_Input_Filter", "F_Lith_Isopach_3D", "F_Lith_Output_Filter",
    "F_Lith_Resampling", "F_Lith_Strat_Filter", "F_Lith_Track", "F_Lith_Volume", "F_Lith_Volumetrics",
    "F_Lith2AniK", "F_Lith2IsoK", "F_Litho_Fill", "F_Litho_Physics", "F_Litho_Predict", "F_LithyVol",
    "F_LocMap_Options", "F_Loc_Map_Style", "F_Log_2D_Aquifer", "F_Log_2D_Aquifer_Text", "F_Log_2D_Axis",
    "F_Log_2D_Bitmap", "F_Log_2D_Borehole_Sym", "F_Log_2D_Column", "F_Log_2D_Const_Text",
    "F_Log_2D_Depth_Bar", "F_Log_2D_Design", "F_Log_2D_Idata", "F_Log_2D_Idata_Fill", "F_Log_2D_Idata_Text",
    "F_Log_2D_Itext", "F_Log_2D_Lith_Text", "F_Log_2D_Misc", "F_Log_2D_Pattern_Text", "F_Log_2D_Pdata",
    "F_Log_2D_Ptext", "F_Log_2D_Strat_Text", "F_Log_2D_Symbol_Text", "F_Log_2D_Tadpole",
    "F_Log_2D_Tadpole_Text", "F_Log_2D_Tdata", "F_Log_2D_Tdata_Text", "F_Log_2D_Title", "F_Log2D_WormType",
    "F_Log_3D_Aquifers", "F_Log_3D_Axis", "F_Log_3D_Bitmaps", "F_Log_3D_Clip", "F_Log_3D_Column",
    "F_Log_3D_Contacts", "F_Log_3D_Depth", "F_Log_3D_Fractures", "F_Log_3D_Idata", "F_Log_3D_Int_Labels",
    "F_Log_3D_More", "F_Log_3D_Pdata", "F_Log_3D_Title", "F_Log_3D_Vectors", "F_Log_Align",
    "F_Log_Data_Extract", "F_Log_Grid", "F_Log_List", "F_Log_Map", "F_Log_Pdata_Fill_Style", "F_Log_Plan",
    "F_Log_Scaling", "F_Log_Spacing", "F_LogDig", "F_Logs_2_Pdf_Options", "F_Logs_2_Stereonet",
    "F_Dravel_Export", "F_Lon_Lat_Endpoints", "F_Lon_Lat_Midpoint", "F_Make_Hyper", "F_Manifold",
    "F_Map_Border_Cartoon", "F_Margins", "F_MassCalc", "F_Max_Grid_Distance", "F_Menu_Export",
    "F_Menu_Import", "F_Menu_Reset", "F_Merge_PNGs", "F_Min_Area", "F_Min_Max", "F_Model_Math",
    "F_Modeling_Sequence", "F_Modflow_Parameters", "F_ModPath", "F_Montage_2D", "F_Moolah", "F_More_Info",
    "F_Morphing", "F_Mother", "F_Mother_SubFrame", "F_Multi_Grid_Profile", "F_MultiMap", "F_MultiMap_Input",
    "F_MultiVar_Columns", "F_NEIC_2_TY", "F_New_Datasheet", "F_Normalize", "F_Normalize_Grid",
    "F_Normalize_Pdata", "F_Null_Value", "F_Obj_Export", "F_Object_Size", "F_Omit_Fault_Contours",
    "F_Omit_High_Contours", "F_Omit_Low_Contours", "F_Opacity", "F_Optional_Field_Map", "F_Output_2D",
    "F_Output_3D", "F_Output_CSV", "F_Output_DXF", "F_Output_File", "F_Output_KMZ", "F_Output_RTF",
    "F_Output_VnDat", "F_Output_VnDat2", "F_Output_Txt", "F_Overlay_2D", "F_Palette", "F_Panel_Spacing",
    "F_Panels", "F_PaperMod", "F_Parallel_Profiles", "F_Pattern_Density", "F_Pdata", "F_Pdata_2_Idata",
    "F_Pdata_Add_Random", "F_Pdata_GT_Composite", "F_Pdata_Litho_Stats", "F_Pdata_Logarithm",
    "F_Pdata_Resample", "F_Pdata_Resampling", "F_Pdata_Track", "F_Peekaboo", "F_Percent_To_Mass", "F_Peri2D",
    "F_Pgon", "F_Pic_Cube", "F_Picker_Background", "F_Picker_Ops", "F_Pie_Chart_Labels", "F_PinchOut",
    "F_Piper", "F_Playlist_Shortcut", "F_Plin", "F_Plin_To_Fault_3D", "F_PLS_Extents", "F_PLS_Map_Extents",
    "F_PLS_Map_Options", "F_PNG_Options", "F_Point_Distance_Stats", "F_Pointers", "F_Points_3D",
    "F_Polar_To_XY", "F_Poly_Enhance", "F_PolyClip_Options", "F_Polygon_Attributes", "F_Polygon_Plotting",
    "F_Polygons_To_Solid", "F_Polyline_2D", "F_Polyline_3D", "F_Polyline_Export", "F_Population_Classifier",
    "F_Preferences", "F_Pressure_Model", "F_PrismGram", "F_Production_3D", "F_Production_Graph",
    "F_Production_Layout", "F_Production_Map", "F_Production_Prop_Map", "F_Profile_Endpoints",
    "F_Profile_Location", "F_Project_Folder", "F_Project_Coordinates", "F_Project_Dimensions",
    "F_Project_Image", "F_Project_Units", "F_Projection", "F_ProSect_Location", "F_Ptext_Track", "F_QAPF",
    "F_Quadrant_To_Azimuth", "F_Zb2_GE_Flat", "F_Zb2_GE_Vertical", "F_Zb2d_Section_2_Kmz",
    "F_Rad_Lab_Content", "F_Rad_Lab_Dimensions", "F_Rad_Lab_Leader", "F_Rad_Lab_Orientation",
    "F_RadialGram_Map", "F_Random_Column", "F_Random_Columns", "F_Range_Filter", "F_Raster_2_Grid",
    "F_Raster_Export", "F_Raster_Import", "F_Raster_Ribbons_1", "F_Raster_Scale", "F_Real_Number",
    "F_Real_With_Null", "F_Recent_Datasheet", "F_Rectangle", "F_Replace_Nulls", "F_Replace_Text",
    "F_Rescale_Zb2D", "F_Rescale_XY", "F_Reserve_Models", "F_Reserve_Report", "F_VNZ_2_DXF", "F_VNZ_2_GE",
    "F_Rose_Ops", "F_Rose_Petals", "F_Rotate_Planes", "F_Rotate_XY", "F_ZB2D_2_ZB3D", "F_ZB2D_2_Shp",
    "F_ZB2D_Options", "F_TY_2_XLS", "F_TY_BoreDist_Filter", "F_TY_Col_Abs", "F_TY_Col_Funct_Math",
    "F_TY_Col_Col_Math", "F_TY_Col_Con_Math", "F_TY_Col_Filter", "F_TY_Col_Fix", "F_TY_Col_Increment",
    "F_TY_Col_Merge", "F_TY_Filter", "F_TY_Poly_Filter", "F_TY_Project_Filter", "F_TY_Row_Sort",
    "F_TY_Strat_2_BM", "F_VN2D_Type", "F_Scan_Boreholes", "F_Scan_Datasheet", "F_Scan_Options",
    "F_Scat_Border", "F_Scat_Class", "F_Scat_Curves", "F_Schoeller", "F_SD_Grid_Map", "F_Section_Location",
    "F_Section_Map", "F_SEG_P1_2_TY", "F_Seis_Map", "F_Select_Layer", "F_Set_Dimensions", "F_Set_Units",
    "F_Setup_3D", "F_Shape_2_Grid", "F_Shape_2_VNZ", "F_Shape_Output", "F_Shift_Collars", "F_Shift_XY",
    "F_ShotPoints", "F_Sieve1", "F_Single_Boolean", "F_Single_Real", "F_Single_String", "F_Single_Table",
    "F_Skirt", "F_Slice_Annotation", "F_Slice_EndLabs", "F_Slice_Line_Ops", "F_Slice_Map",
    "F_Slice_Orientation", "F_SlideShow", "F_Slope_Aspect", "F_Slope_Units", "F_Smooth_Contours",
    "F_Smoothing", "F_Snip", "F_Snip_Plus", "F_Solid_2_Grid", "F_Solid_2_Grids", "F_Solid_2_Isopach",
    "F_Solid_2_Layer", "F_Solid_2_Pdata", "F_Solid_2_Zones", "F_Solid_Algo", "F_Solid_Bgrid",
    "F_Solid_BH_Filter", "F_Solid_Bleed", "F_Solid_Continuity", "F_Solid_Conversions", "F_Solid_Depth_Fade",
    "F_Solid_Dimensions", "F_Solid_Dist_2_Point", "F_Solid_Edit_Lego", "F_Solid_Eval", "F_Solid_Export",
    "F_Solid_Fade", "F_Solid_G_Filter_0", "F_Solid_G_Filter_1", "F_Solid_G_Filter_2", "F_Solid_Grid_Filter",
    "F_Solid_Grid_Filter_IO", "F_Solid_Grid_Math", "F_Solid_Init", "F_Solid_Input", "F_Solid_Input_Output",
    "F_Solid_KMC", "F_Solid_Merge", "F_Solid_Options", "F_Solid_Output", "F_Solid_Polygon_Filter",
    "F_Solid_Replace_Filter", "F_Solid_Replacement", "F_Solid_Resample", "F_Solid_Resample2",
    "F_Solid_Smoothing", "F_Solid_Stats", "F_Solid_Surface", "F_Solid_Table_Filter", "F_Solid_Vectors",
    "F_Solid_Volumetrics", "F_Solid_Vslice", "F_Solid_Waste_2_Grid", "F_Solids_2_Grids", "F_Sound",
    "F_Spatial_Filtering", "F_Sphere_2D_Ann", "F_Sphere_2D_Features", "F_Sphere_2D_Polyline",
    "F_Sphere_2D_Viewer", "F_Sphere_3D_Features", "F_Sphere_3D_Points", "F_Sphere_3D_Polyline",
    "F_Spider_Map", "F_SpindleGram", "F_SQL_Statement", "F_Standardize", "F_Stardate", "F_Stat_Map",
    "F_Statomatic", "F_Stereo", "F_Stereo_3D", "F_Stiff", "F_Stiff_Dimensions", "F_Strat_Correlations",
    "F_Strat_Diagram", "F_Strat_Fill", "F_Strat_Include", "F_Strat_Isopach", "F_Strat_Rules",
    "F_Strat_Solid_Ops", "F_Strat_Structure", "F_Strat_Input", "F_Strat_Unit", "F_Strat_Volume",
    "F_Strata_Volume", "F_StratMod_Base_Plate", "F_StratMod_Grnd_Filter", "F_StratMod_Poly_Filter",
    "F_StratMod_Volume", "F_Strike_Dip_Map", "F_Strike_Dip_Symbology", "F_Strip_Map", "F_Striplog_2_Pdf",
    "F_Stripping_Filter", "F_Stripping_Ratio", "F_SubList", "F_Subsite", "F_Surface_Fence",
    "F_Surface_Filters", "F_Surface_Profile", "F_Surface_Type", "F_Survey_2_Diagram", "F_Survey_2_Map",
    "F_Survey_2_Tubes", "F_Survey_Laser", "F_Survey_Panels", "F_Swath_Fill", "F_Symbol_Images",
    "F_Symbol_Import", "F_Table_Based_Symbols", "F_TabRas_Symbols", "F_Tag3D", "F_Tanks", "F_Tdata",
    "F_Tdata_TemProx", "F_Tdata_Track", "F_Ternary_Axes", "F_Ternary_Density", "F_Ternary_Fonts",
    "F_Ternary_Map", "F_Ternary_Overlay", "F_Ternary_Perimeter", "F_Ternary_Subdivisions", "F_Ternary_Ticks",
    "F_Ternary_Titles", "F_Thickness_Filter", "F_Three_XY_Points", "F_Thresholds", "F_Time_Duration",
    "F_Time_Filtering", "F_Time_Graph1", "F_Time_Graph2", "F_Time_Machine", "F_Time_Mass", "F_Time_Merge",
    "F_Time_Series_Data_Source", "F_Time_Series_Diagram_Settings", "F_Time_Series", "F_Time_Volume",
    "F_Title_3D", "F_Titles", "F_Tobin_WCS", "F_Total_Depth", "F_Track_Include", "F_Transparent_Color",
    "F_Traverse", "F_Trend_Order", "F_Trend_Residuals", "F_Trend_Solid", "F_Triangle_Map", "F_Triangles_3D",
    "F_TriLayering", "F_Tube_Filter", "F_Tubes_3D", "F_Txt_2_Enabled", "F_Undefined_Node_Value",
    "F_Undefined_Value", "F_Uniform_Symbols", "F_UniRas_Symbols", "F_Univariate_Filter",
    "F_Bh_Data_2_Raster", "F_Update_Well_Status", "F_UrchinGram", "F_Varioplex", "F_Vertical_Axes",
    "F_Vertical_Image", "F_Vertical_Units", "F_Volumetric_Labels", "F_Voxel_Style", "F_Well_Path",
    "F_Well_Path_3D", "F_Which_Boreholes", "F_Width_Height", "F_Wind_Rose", "F_WMF", "F_Vector_PDF",
    "F_X1Y1X2Y2_Columns", "F_XY", "F_XY_Columns", "F_XY_Setup", "F_XY_To_Polar", "F_XYZ_2_Path",
    "F_XYZ_2_Path_3", "F_XYZ_Clipping", "F_XYZ_To_Polar", "F_XYZSD_2_Grid", "F_Trench_Report",
    "F_Trench_Output", "F_Solid_Extrude", "F_Tdata_Time_Series", "F_Infrastructure_Quick_Create",
    "F_Universal_Input",
};

// Ordered by TManifold in the same way: M_BhMap_Grid is 0, M_Bore_Map 1 and M_Cell_Map 6. A new
// entry belongs where its enumerator is, not where it would sort; M_Log_3D_ZerezIviri stands ahead
// of M_Log_3D_Symbols. These ordinals are separate from those of the frame types, yet both name
// functions take a plain int, so the compiler can't catch a mix-up: 1 handed to Frame_Type_Name
// comes back as F_Add_XYZ instead of M_Bore_Map.
constexpr std::array<const char*, Manifold_Count> Manifold_Names = {
    "M_BhMap_Grid", "M_Bore_Map", "M_Bore_Surv_3D", "M_Bore_Surv_Map", "M_Bore_Surv_Profiles",
    "M_Bore_Surv_XYZ", "M_Cell_Map", "M_Circ_Sym", "M_Circ_Sym_Size_Color", "M_Contour_Options",
    "M_Display_2D_Grid", "M_Display_3D", "M_Display_3D_Grid", "M_Display_Image_3D", "M_Display_Map",
    "M_Display_Solid", "M_Drape", "M_Drape_Float", "M_Extra_Chart_Stuff", "M_Extra_Profile_Stuff", "M_Float",
    "M_Flow", "M_Grid_Create", "M_Grid_Method", "M_Grid_Options", "M_GT_3D", "M_GT_Report", "M_Idata_Filter",
    "M_Idata_Filter_P", "M_Ledger_Output", "M_Log_3D_Aquifers", "M_Log_3D_Bitmaps", "M_Log_3D_Const",
    "M_Log_3D_Depth", "M_Log_3D_Fractures", "M_Log_3D_Idata", "M_Log_3D_Lith", "M_Log_3D_Patterns",
    "M_Log_3D_Pdata", "M_Log_3D_Strat", "M_Log_3D_ZerezIviri", "M_Log_3D_Symbols", "M_Log_3D_Tdata",
    "M_Log_3D_Vectors", "M_PayZone_2_Path_3D", "M_Pdata_Filter", "M_Pdata_Filter_P", "M_Pie_Map",
    "M_PLS_Map", "M_Project_Settings", "M_RadialGram_Map", "M_Slice_Map", "M_Solid_2_Grid", "M_Solid_Create",
    "M_Spider_Map", "M_Strat_Model", "M_Striplogs_2D", "M_Surface_Profile", "M_Symbol_Labels",
    "M_Symbol_Options", "M_Tdata_Filter", "M_Tdata_Filter_P", "M_Ternary", "M_Ternary_Contours", "M_TriMap",
    "M_Volumetrics_Report", "M_Vpanel_XZYG_Diagram", "M_XYZG_Input", "M_XYZ_2_Path_3D",
};

// The frame classes whose names do not follow the rule.
constexpr std::pair<TFrame_Type, const char*> Irregular_Class_Names[] = {
    {F_Barchart_Map, "TBarChart_Map_Frame"},
    {F_Block_Mod_Stats, "TBlockMod_Stats_Frame"},
    {F_Contour_3_Points, "TContour_Three_Points_Frame"},
    {F_Copy_File, "TCopyFile"},
    {F_db_Delete, "TdbDelete_Frame"},
    {F_Dendrogram_Options, "TDendrogram_Frame"},
    {F_Drawdown_Calc, "TDrawDown_Calc_Frame"},
    {F_Extract_Values_Options, "TExtractValuesOptions_Frame"},
    {F_GE_Boremap_Advanced, "TGE_Borehole_Map_Advanced_Frame"},
    {F_GE_Boremap_Simple, "TGE_Borehole_Map_Simple_Frame"},
    {F_GE_Cell_Map_Advanced, "TGE_Cell_Map_Frame"},
    {F_GE_HotLink, "TGE_Hotlink_Frame"},
    {F_GE_Icons, "TGE_Icons_Advanced_Frame"},
    {F_GE_Lines_Advanced, "TGe_Lines_Advanced_Frame"},
    {F_Gradient_Vectors, "TGradient_Vector_Map_Frame"},
    {F_Grid_2_Stereonet, "TStereo_Frame"},
    {F_Grid_Algo_Dir_BiDir, "TGrid_Algo_Dir_Bidir_Frame"},
    {F_Grid_To_Solid, "TGrid_To_Solid2_Frame"},
    {F_GSM19_2_TY, "TGSM_Import_Frame"},
    {F_GWV_2_Matrix, "TGwv_2_Matrix_Frame"},
    {F_Idata_Boxplot, "TIData_Boxplot_Frame"},
    {F_Lidar_2_Grid, "TLIDAR_2_Grid_Frame"},
    {F_Lidar_XYZ_To_Mesh, "TLIDAR_XYZ_To_Mesh_Frame"},
    {F_Log_2D_Borehole_Sym, "TLog_2D_Borehole_Symbol_Frame"},
    {F_Log2D_WormType, "TLog2DWormType_Frame"},
    {F_Logs_2_Pdf_Options, "TLogs2PdfOptions_Frame"},
    {F_Logs_2_Stereonet, "TStereo_Frame"},
    {F_Mother_SubFrame, "TMother_SubFrame"},
    {F_Output_Txt, "TOutput_TXT_Frame"},
    {F_Plin_To_Fault_3D, "TPlin2Fault3d_Frame"},
    {F_PLS_Map_Extents, "TPls_Map_Extents_Frame"},
    {F_PLS_Map_Options, "TPls_Map_Options_Frame"},
    {F_Zb2d_Section_2_Kmz, "TZb2d_Section_2_Kmz"},
    {F_TY_2_XLS, "TTy_2_Xls_Frame"},
    {F_TY_BoreDist_Filter, "TTy_Bore_Dist_Filter_Frame"},
    {F_TY_Poly_Filter, "TTy_Poly_Filter_Frame"},
    {F_Shape_2_Grid, "TShape_To_Grid_Frame"},
    {F_Single_Boolean, "TSingleBoolean_Frame"},
    {F_SQL_Statement, "TSQLStatement_Frame"},
    {F_Strat_Volume, "TStrat_Vol_Frame"},
    {F_Striplog_2_Pdf, "TStriplog2Pdf_Frame"},
    {F_Time_Series_Data_Source, "TTime_Series_Data_Source_Options_Frame"},
    {F_Time_Series_Diagram_Settings, "TTime_Series_Diagram_Options_Frame"},
    {F_Trench_Report, "TTrenchReportFrame"},
    {F_Trench_Output, "TTrenchOutputFrame"},
    {F_Solid_Extrude, "TSolidExtrudeFrame"},
    {F_Tdata_Time_Series, "TTdataTimeSeriesFrame"},
    {F_Infrastructure_Quick_Create, "TInfrastructureQuickCreateFrame"},
};

// Builds the reverse of a name table: each string becomes a key and its position the value. N is
// deduced from the array, so one template serves both tables although their lengths differ. The
// map holds its own std::string keys and so compares by content; const char* keys would be hashed
// by address, and equal text stored elsewhere would be missed. Building walks the whole table, so
// the callers keep the result instead of calling this for every lookup.
template <std::size_t N>
std::unordered_map<std::string, int> Index_Of(const std::array<const char*, N>& Names)
{
    std::unordered_map<std::string, int> m;
    // emplace leaves an existing key alone, so if a name ever stood twice, the lower ordinal would
    // win and the later entry could be reached by number but not by name. The values run from 0 to
    // N - 1, which lets the lookups cast them to the enumeration without a range check.
    for (std::size_t i = 0; i < N; ++i) m.emplace(Names[i], static_cast<int>(i));
    return m;
}

}  // namespace

// Gives a printable name for any int, so a caller needn't check the value first. The registry
// relies on this: its refusal of an ordinal outside the enumeration puts this name into the
// message, which for 900 reads F_900 (900). The text is also the raw material of the class names,
// so respelling an entry changes the class name that registration accepts for a type that follows
// the rule.
std::string Frame_Type_Name(int Frame_Type)
{
    // Both ends are tested before the cast below, because -1 turned into std::size_t would be a
    // huge index far past the array. The text keeps the sign, so -1 gives F_-1. Such a made-up
    // name is not in the table and Frame_Type_Of_Name turns it down, so a number outside the range
    // doesn't survive a trip through its name.
    if (Frame_Type < 0 || Frame_Type >= Frame_Type_Count) return "F_" + std::to_string(Frame_Type);
    return Frame_Type_Names[static_cast<std::size_t>(Frame_Type)];
}

// Works as Frame_Type_Name does, on the manifold table: 6 gives M_Cell_Map, and -1 gives M_-1. No
// entry is spelled as the prefix and a bare number, so a name of that form in a message marks a
// value that fits no manifold.
std::string Manifold_Name(int Manifold)
{
    if (Manifold < 0 || Manifold >= Manifold_Count) return "M_" + std::to_string(Manifold);
    return Manifold_Names[static_cast<std::size_t>(Manifold)];
}

// The inverse of Frame_Type_Name for ordinals inside the enumeration: F_Animate_3D gives 4. The
// match is on the whole text with its prefix and case, so Animate_3D or f_animate_3d is not found.
// Frame_Type is written only on success: a caller that passes in a default keeps it when the name
// is unknown, and one that passes an uninitialised variable must test the result before reading
// it.
bool Frame_Type_Of_Name(const std::string& Name, TFrame_Type& Frame_Type)
{
    // Built at the first call and kept until the program ends; the table is constexpr, so the
    // index can't go stale. The first call pays for hashing all the names, later ones for a single
    // lookup. Being local, it is also complete for a call made while other static objects are
    // still being initialised.
    static const auto index = Index_Of(Frame_Type_Names);
    const auto it = index.find(Name);
    if (it == index.end()) return false;
    Frame_Type = static_cast<TFrame_Type>(it->second);
    return true;
}

// Keeps the contract of Frame_Type_Of_Name, with an index of its own that is not built until a
// manifold name is first looked up. M_Cell_Map gives 6 and true. The manifold names begin with M_
// and the frame names with F_, so the two sets don't overlap: a frame name such as
// F_Cell_Map_Color gives false here and leaves Manifold unchanged.
bool Manifold_Of_Name(const std::string& Name, TManifold& Manifold)
{
    static const auto index = Index_Of(Manifold_Names);
    const auto it = index.find(Name);
    if (it == index.end()) return false;
    Manifold = static_cast<TManifold>(it->second);
    return true;
}

// Answers with the class name that Register_Frame_Class demands for the type, character for
// character. The mapping has no inverse: F_Stereo by the rule, and F_Grid_2_Stereonet and
// F_Logs_2_Stereonet by their exceptions, all give TStereo_Frame, so a class name doesn't identify
// one frame type. Each of the three still needs a registration of its own, because the registry
// keeps its slots by type.
std::string Frame_Class_Name_Of(int Frame_Type)
{
    // F_More_Info lies inside the range and has a name, so without its own test the rule would
    // compose TMore_Info_Frame for it. The range test is needed too: Frame_Type_Name answers for
    // any number, and 900 would become T900_Frame. Register_Frame_Class rules out both cases
    // before it calls here; other callers have to allow for the empty result.
    if (Frame_Type < 0 || Frame_Type >= Frame_Type_Count || Frame_Type == F_More_Info) return {};
    // The exceptions must come before the rule, which gives a plausible but different name for
    // every type listed. Some differ in case alone: F_Barchart_Map would give TBarchart_Map_Frame,
    // where the class is TBarChart_Map_Frame. Others lack the suffix, as TCopyFile does. The first
    // match returns, so a second entry for one type would have no effect. Entries are keyed by
    // enumerator, so their order is free and they follow their types if the enumeration is
    // renumbered.
    for (const auto& [type, name] : Irregular_Class_Names)
        if (type == Frame_Type) return name;
    std::string name = "T";
    // substr(2) drops the leading F_, which each name in the table carries: F_Add_3D becomes
    // Add_3D and the result TAdd_3D_Frame. Case and underscores pass through, so F_GE_Color gives
    // TGE_Color_Frame. An entry added without the two-character prefix would lose the start of its
    // real name.
    name += Frame_Type_Name(Frame_Type).substr(2);
    return name + "_Frame";
}
