SET IDENTITY_INSERT [ddFieldType] ON
INSERT INTO [ddFieldType] ([FieldTypeId], [Name], [ShortDesc], [Length], [Prec], [Scale], [DataType], [IsFixedLength], [SQLName], [JetName], [XsdName]) VALUES (:FieldTypeId, :Name, :ShortDesc, :Length, :Prec, :Scale, :DataType, :IsFixedLength, :SQLName, :JetName, :XsdName)
SET IDENTITY_INSERT [ddFieldType] OFF
SET IDENTITY_INSERT [ddTable] ON
INSERT INTO [ddTable] ([TableId], [TableName], [ShortDesc], [LongDesc], [SchemaVer], [IsVN]) VALUES (:TableId, :TableName, :ShortDesc, :LongDesc, :SchemaVer, :IsVN)
SET IDENTITY_INSERT [ddTable] OFF
SET IDENTITY_INSERT [ddField] ON
INSERT INTO [ddField] ([FieldId], [FieldName], [ShortDesc], [LongDesc], [TableId], [ColOrder], [ColTypeId], [Size], [Prec], [Scale], [DefaultValue], [MinValue], [MaxValue], [IsPrimaryKey], [IsForeignKey], [IsAutoInc], [IsRequired], [IsDisplayed], [IsEditable], [IsComputed], [IsVN], [IsInternal], [ForeignTableId], [ForeignFieldId], [ForeignResultFieldId]) VALUES (:FieldId, :FieldName, :ShortDesc, :LongDesc, :TableId, :ColOrder, :ColTypeId, :Size, :Prec, :Scale, :DefaultValue, :MinValue, :MaxValue, :IsPrimaryKey, :IsForeignKey, :IsAutoInc, :IsRequired, :IsDisplayed, :IsEditable, :IsComputed, :IsVN, :IsInternal, :ForeignTableId, :ForeignFieldId, :ForeignResultFieldId)
SET IDENTITY_INSERT [ddField] OFF
SET IDENTITY_INSERT [ddIndex] ON
INSERT INTO [ddIndex] ([IndexId], [IndexName], [TableId], [IsUnique], [IsPrimary], [AllowNulls], [IsVN], [IsPreferredSort]) VALUES (:IndexId, :IndexName, :TableId, :IsUnique, :IsPrimary, :AllowNulls, :IsVN, :IsPreferredSort)
SET IDENTITY_INSERT [ddIndex] OFF
SET IDENTITY_INSERT [ddIndexField] ON
INSERT INTO [ddIndexField] ([IndexKeyId], [TableId], [IndexId], [FieldId], [ColOrder], [IsAscending]) VALUES (:IndexKeyId, :TableId, :IndexId, :FieldId, :ColOrder, :IsAscending)
SET IDENTITY_INSERT [ddIndexField] OFF
DELETE FROM [ddIndexField] WHERE [IndexId] IN (SELECT [IndexId] FROM [ddIndex] WHERE [IsVN] = 1)
DELETE FROM [ddIndex] WHERE [IsVN] = 1 
