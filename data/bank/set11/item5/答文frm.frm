VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "加密"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "原文"
      Height          =   255
      Left            =   360
      TabIndex        =   0
      Top             =   600
      Width           =   735
   End
   Begin VB.Label Label2 
      Caption         =   "密文"
      Height          =   255
      Left            =   360
      TabIndex        =   1
      Top             =   1320
      Width           =   735
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   1200
      Locked          =   -1  'True
      TabIndex        =   2
      Text            =   ""
      Top             =   540
      Width           =   3015
   End
   Begin VB.TextBox Text2 
      Height          =   375
      Left            =   1200
      Locked          =   -1  'True
      TabIndex        =   3
      Text            =   ""
      Top             =   1260
      Width           =   3015
   End
   Begin VB.CommandButton Command1 
      Caption         =   "读入"
      Height          =   495
      Left            =   840
      TabIndex        =   4
      Top             =   2160
      Width           =   1215
   End
   Begin VB.CommandButton Command2 
      Caption         =   "加密"
      Height          =   495
      Left            =   2640
      TabIndex        =   5
      Top             =   2160
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim s As String
    Open App.Path & "\in5.txt" For Input As #1
    Line Input #1, s
    Close #1
    Text1.Text = s
End Sub

Private Sub Command2_Click()
    Dim s As String, t As String, c As String, i As Integer
    s = Text1.Text
    t = ""
    For i = 1 To Len(s)
        c = Mid(s, i, 1)
        If c >= "a" And c <= "z" Then
            c = Chr((Asc(c) - Asc("a") + 3) Mod 26 + Asc("a"))
        ElseIf c >= "A" And c <= "Z" Then
            c = Chr((Asc(c) - Asc("A") + 3) Mod 26 + Asc("A"))
        End If
        t = t & c
    Next i
    Text2.Text = t
    putdata "out5.txt", t
End Sub
