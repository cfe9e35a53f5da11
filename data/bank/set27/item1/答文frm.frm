VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "爱好"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.CheckBox Check1 
      Caption         =   "音乐"
      Height          =   375
      Left            =   480
      TabIndex        =   0
      Top             =   480
      Width           =   1095
   End
   Begin VB.CheckBox Check2 
      Caption         =   "体育"
      Height          =   375
      Left            =   1800
      TabIndex        =   1
      Top             =   480
      Width           =   1095
   End
   Begin VB.CheckBox Check3 
      Caption         =   "读书"
      Height          =   375
      Left            =   3120
      TabIndex        =   2
      Top             =   480
      Width           =   1095
   End
   Begin VB.CommandButton Command1 
      Caption         =   "确定"
      Height          =   495
      Left            =   1680
      TabIndex        =   3
      Top             =   1200
      Width           =   1215
   End
   Begin VB.Label Label1 
      BorderStyle     =   1  'Fixed Single
      Caption         =   ""
      Height          =   375
      Left            =   480
      TabIndex        =   4
      Top             =   2160
      Width           =   3735
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub Command1_Click()
    Dim s As String
    s = ""
    If Check1.Value = 1 Then s = s & Check1.Caption & " "
    If Check2.Value = 1 Then s = s & Check2.Caption & " "
    If Check3.Value = 1 Then s = s & Check3.Caption & " "
    Label1.Caption = "爱好：" & s
End Sub
