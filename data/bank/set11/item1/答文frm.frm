VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "字体"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Alignment       =   2  'Center
      Caption         =   "字体示例"
      BeginProperty Font 
         Name            =   "宋体"
         Size            =   15.75
         Charset         =   134
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   495
      Left            =   1200
      TabIndex        =   0
      Top             =   360
      Width           =   2295
   End
   Begin VB.OptionButton Option1 
      Caption         =   "宋体"
      Height          =   375
      Index           =   0
      Left            =   480
      TabIndex        =   1
      Top             =   1560
      Value           =   -1  'True
      Width           =   1095
   End
   Begin VB.OptionButton Option1 
      Caption         =   "黑体"
      Height          =   375
      Index           =   1
      Left            =   1800
      TabIndex        =   2
      Top             =   1560
      Width           =   1095
   End
   Begin VB.OptionButton Option1 
      Caption         =   "隶书"
      Height          =   375
      Index           =   2
      Left            =   3120
      TabIndex        =   3
      Top             =   1560
      Width           =   1095
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub Option1_Click(Index As Integer)
    Label1.FontName = Option1(Index).Caption
End Sub
