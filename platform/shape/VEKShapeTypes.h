#pragma once

/// The late types of the platform's features. Each is declared after its parent, whose name its comment gives.
namespace VEKShapeType {

inline constexpr const char* MechanicalFeature = "MechanicalFeature";
inline constexpr const char* Part = "MechanicalPart";                     ///< MechanicalFeature
inline constexpr const char* BasicTool = "BasicTool";                     ///< MechanicalFeature
inline constexpr const char* MechanicalTool = "MechanicalTool";           ///< BasicTool: a body of solid features.
inline constexpr const char* HybridBody = "HybridBody";                   ///< MechanicalTool: it takes surfaces too.
inline constexpr const char* Tool = "KFLTool";                            ///< BasicTool
inline constexpr const char* GeometricalSet = "KFLGeometricalSet";        ///< Tool
inline constexpr const char* OrderedSet = "KFLOrderedGeometricalSet";     ///< Tool
inline constexpr const char* PrivateTool = "KFLPrivateTool";              ///< Tool: the user does not see it.
inline constexpr const char* BRep = "KvoBRep";                            ///< MechanicalFeature: a featurized cell.
inline constexpr const char* GeometricalElement = "GeometricalElement3D"; ///< MechanicalFeature: it has a result.
inline constexpr const char* Solid = "Solid";                             ///< GeometricalElement: a shape feature.
inline constexpr const char* AxisSystem = "AxisSystem";                   ///< GeometricalElement
inline constexpr const char* Sketch = "PRTSketch";                        ///< GeometricalElement
inline constexpr const char* Geom = "KFLGeom";                            ///< GeometricalElement: wireframe or surface.
inline constexpr const char* MultiSel = "KFLMultiSel";                    ///< Geom
inline constexpr const char* InverseLocal = "KFLInverseLocal";            ///< Geom
inline constexpr const char* SketchOutput = "2DOutput";                   ///< Geom
inline constexpr const char* PointDatum = "KFLPointDatum";                ///< Geom
inline constexpr const char* CurveDatum = "KFLCurveDatum";                ///< Geom
inline constexpr const char* SurfaceDatum = "KFLSurfaceDatum";            ///< Geom
inline constexpr const char* VolumeDatum = "KFLVolumeDatum";              ///< Geom

/// Declared by the library that brings its command, with the attributes Support and Propagation.
inline constexpr const char* Extract = "KFLExtract";

} // namespace VEKShapeType

/// The catalog of the wireframe and surface features.
inline constexpr const char* VEKShapeCatalog = "HybridShapeCatalog.feat";

/// The attributes of those types.
namespace VEKShapeAttr {

inline constexpr const char* Inactive = "Inactive";
inline constexpr const char* VisuGraphInteger = "VisuGraphInteger";
inline constexpr const char* GroupInput = "GroupInput";

inline constexpr const char* MainTool = "MainTool";
inline constexpr const char* CurrentFeature = "CurrentFeature";
inline constexpr const char* CurrentAxisSystem = "CurrentAxisSystem";
inline constexpr const char* DefaultValuesBag = "DefaultValuesBag";
inline constexpr const char* SubElements = "SubElements"; ///< The private tool that holds a part's B-rep features.

inline constexpr const char* Result = "Result";
inline constexpr const char* Datum = "Datum"; ///< True when the result is kept as it is, and never built.
inline constexpr const char* KeepMode = "KeepMode";
inline constexpr const char* DisconnectMode = "DisconnectMode";
inline constexpr const char* ContextualMode = "ContextualMode";
inline constexpr const char* ContextualFlag = "ContextualFlag";

inline constexpr const char* Support = "Support";
inline constexpr const char* Propagation = "Propagation";
inline constexpr const char* CellDimension = "CellDimension";
inline constexpr const char* CellRank = "CellRank";
inline constexpr const char* InverseMode = "InverseMode";
inline constexpr const char* InverseElem = "InverseElem";
inline constexpr const char* Orientation = "Orientation";
inline constexpr const char* ElementCount = "ElementCount"; ///< Of a multi-selection; unset, all its members count.
inline constexpr const char* Axis = "Axis";                 ///< Twelve numbers: the origin and the three directions.

} // namespace VEKShapeAttr
